#include "host/files/linfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "host/files/gbk_scan.h"
#include "host/files/number_text.h"

namespace host::io {

namespace {
constexpr std::size_t npos = std::string_view::npos;

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "R=15", "r=1.2r", "A=100g": the angle in radians.
bool parseAngle(std::string_view text, double& radians) {
  double factor = std::numbers::pi / 180.0;
  if (!text.empty()) {
    const char unit = upper(text.back());
    if (unit == 'D' || unit == 'R' || unit == 'G') {
      factor = unit == 'R' ? 1.0 : unit == 'G' ? std::numbers::pi / 200.0 : factor;
      text.remove_suffix(1);
    }
  }
  double v = 0;
  if (!parseDouble(text, v)) return false;
  radians = v * factor;
  return true;
}

// One "X=value" field of a text or shape element; empty on success, else the fault.
std::string applyTransform(char letter, std::string_view value, ComplexElement& el,
                           std::string& seen) {
  const bool rotation = letter == 'R' || letter == 'A' || letter == 'U';
  const char key = rotation ? 'R' : letter;
  if (seen.find(key) != std::string::npos) {
    return rotation ? "more than one rotation (R=, A=, U=) in [ ]"
                    : std::string(1, letter) + "= given twice in [ ]";
  }
  seen.push_back(key);
  bool good = false;
  if (rotation) {
    good = parseAngle(value, el.rotation);
    el.rotationMode = letter == 'R' ? RotationMode::Relative
                      : letter == 'A' ? RotationMode::Absolute
                                      : RotationMode::Upright;
  } else {
    double& target = letter == 'S' ? el.scale : letter == 'X' ? el.xOffset : el.yOffset;
    good = parseDouble(value, target);
  }
  return good ? std::string() : "bad number " + quoted(trimBlanks(value)) + " for " + letter + "=";
}

// True when the field has the form "S=..", with one of the letters a transform may have.
bool splitTransform(std::string_view field, char& letter, std::string_view& value) {
  if (field.size() < 2) return false;
  letter = upper(field[0]);
  if (std::string_view("SRAUXY").find(letter) == npos) return false;
  std::string_view rest = trimBlanks(field.substr(1));
  if (rest.empty() || rest[0] != '=') return false;
  value = rest.substr(1);
  return true;
}

// The text between '[' and ']'; empty on success, else the fault.
std::string parseElement(std::string_view body, ComplexElement& el) {
  std::string seen;
  std::size_t pos = 0;
  for (int index = 0; pos <= body.size(); ++index) {
    std::size_t comma = findOutsideQuotes(body, ',', pos);
    if (comma == npos) comma = body.size();
    const std::string_view field = trimBlanks(body.substr(pos, comma - pos));
    pos = comma + 1;
    char letter = 0;
    std::string_view value;
    if (index == 0) {
      if (field.empty()) return "text or shape name missing in [ ]";
      const bool isText = field.front() == '"';
      if (isText && (field.size() < 2 || field.back() != '"')) {
        return "text " + std::string(field) + " not closed by '\"'";
      }
      el.kind = isText ? ComplexKind::Text : ComplexKind::Shape;
      el.text = isText ? field.substr(1, field.size() - 2) : field;
    } else if (splitTransform(field, letter, value)) {
      std::string fault = applyTransform(letter, value, el, seen);
      if (!fault.empty()) return fault;
    } else if (index == 1 && !field.empty()) {
      el.style = field;
    } else {
      return "unexpected field " + quoted(field) + " in [ ]";
    }
  }
  if (el.kind == ComplexKind::Shape && el.style.empty()) {
    return "shape " + el.text + " has no shape file";
  }
  return {};
}

// The part of a pattern line after "A,"; empty on success, else the fault.
std::string parsePattern(std::string_view list, LinetypeDef& def) {
  if (trimBlanks(list).empty()) return "pattern has no lengths";
  std::size_t pos = 0;
  while (pos <= list.size()) {
    while (pos < list.size() && (list[pos] == ' ' || list[pos] == '\t')) ++pos;
    std::size_t end = 0;
    if (pos < list.size() && list[pos] == '[') {
      const std::size_t close = findOutsideQuotes(list, ']', pos + 1);
      if (close == npos) return "'[' without a closing ']'";
      if (def.dashes.empty()) return "text or shape element before the first length";
      ComplexElement el;
      std::string fault = parseElement(list.substr(pos + 1, close - pos - 1), el);
      if (!fault.empty()) return fault;
      el.dashIndex = static_cast<int>(def.dashes.size()) - 1;
      def.complex.push_back(std::move(el));
      end = close + 1;
      while (end < list.size() && (list[end] == ' ' || list[end] == '\t')) ++end;
      if (end < list.size() && list[end] != ',') return "',' expected after ']'";
    } else {
      end = findSingleByte(list, ',', pos);
      if (end == npos) end = list.size();
      const std::string_view field = trimBlanks(list.substr(pos, end - pos));
      double v = 0;
      if (field.empty()) return "empty length in the pattern";
      if (!parseDouble(field, v)) return "bad length " + quoted(field);
      def.dashes.push_back(v);
      def.patternLength += std::fabs(v);
    }
    pos = end + 1;
  }
  return {};
}

// "A" then blanks, then ',' or the end: the alignment field of a pattern line.
bool isPatternLine(std::string_view t, std::string_view& list) {
  if (t.empty() || upper(t[0]) != 'A') return false;
  std::string_view rest = trimBlanks(t.substr(1));
  if (!rest.empty() && rest[0] != ',') return false;
  list = rest.empty() ? rest : rest.substr(1);
  return true;
}

class LinParser {
 public:
  explicit LinParser(std::string_view text) : m_lines(text) {}

  LinFile run() {
    std::string_view line;
    while (m_lines.next(line)) handle(trimBlanks(line));
    closePending();
    // A definition left without its pattern is found late; list faults in file order.
    std::stable_sort(m_out.errors.begin(), m_out.errors.end(),
                     [](const FileError& a, const FileError& b) { return a.line < b.line; });
    return std::move(m_out);
  }

 private:
  void error(int line, std::string message) {
    m_out.errors.push_back(FileError{line, std::move(message)});
  }

  void closePending() {
    if (m_pending) error(m_pending->line, "linetype " + m_pending->name + " has no pattern line");
    m_pending.reset();
  }

  void handle(std::string_view t) {
    std::string_view list;
    if (t.empty() || t[0] == ';') return;
    if (t[0] == '*') {
      header(t.substr(1));
    } else if (isPatternLine(t, list)) {
      pattern(list);
    } else {
      error(m_lines.number(), "header '*NAME,description' or pattern 'A,...' expected, found " +
                                  quoted(cutAtChar(t, 40)));
    }
  }

  void header(std::string_view rest) {
    closePending();
    const std::size_t comma = findSingleByte(rest, ',');
    LinetypeDef def;
    def.name = trimBlanks(rest.substr(0, comma));
    if (comma != npos) def.description = trimBlanks(rest.substr(comma + 1));
    def.line = m_lines.number();
    if (def.name.empty()) {
      error(def.line, "linetype name missing after '*'");
      return;
    }
    m_pending = std::move(def);
  }

  void pattern(std::string_view list) {
    if (!m_pending) {
      error(m_lines.number(), "pattern line without a '*NAME' header line before it");
      return;
    }
    LinetypeDef def = std::move(*m_pending);
    m_pending.reset();
    std::string fault = parsePattern(list, def);
    if (!fault.empty()) {
      error(m_lines.number(), "linetype " + def.name + ": " + fault);
      return;
    }
    m_out.linetypes.push_back(std::move(def));
  }

  LineCursor m_lines;
  std::optional<LinetypeDef> m_pending;
  LinFile m_out;
};
}  // namespace

const LinetypeDef* LinFile::find(std::string_view name) const {
  for (const LinetypeDef& def : linetypes) {
    if (equalsNoCase(def.name, name)) return &def;
  }
  return nullptr;
}

LinFile parseLinFile(std::string_view text) { return LinParser(text).run(); }

}  // namespace host::io
