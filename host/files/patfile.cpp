#include "host/files/patfile.h"

#include <algorithm>
#include <optional>

#include "host/files/gbk_scan.h"
#include "host/files/number_text.h"

namespace host::io {

namespace {
constexpr std::size_t npos = std::string_view::npos;
constexpr const char* kFieldNames[] = {"angle", "x-origin", "y-origin", "delta-x", "delta-y"};

// A line descriptor; empty on success, else the fault.
std::string parseDescriptor(std::string_view text, PatternLine& out) {
  std::vector<double> numbers;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t comma = findSingleByte(text, ',', pos);
    if (comma == npos) comma = text.size();
    const std::string_view field = trimBlanks(text.substr(pos, comma - pos));
    const std::size_t index = numbers.size();
    const std::string what = index < 5 ? kFieldNames[index] : "dash " + std::to_string(index - 4);
    double v = 0;
    if (field.empty()) return what + " missing";
    if (!parseDouble(field, v)) {
      return "bad number '" + std::string(cutAtChar(field, 40)) + "' for " + what;
    }
    numbers.push_back(v);
    pos = comma + 1;
  }
  if (numbers.size() < 5) {
    return "angle, x-origin, y-origin, delta-x and delta-y expected, found " +
           std::to_string(numbers.size()) + " number(s)";
  }
  out.angle = numbers[0];
  out.xOrigin = numbers[1];
  out.yOrigin = numbers[2];
  out.deltaX = numbers[3];
  out.deltaY = numbers[4];
  out.dashes.assign(numbers.begin() + 5, numbers.end());
  return {};
}

class PatParser {
 public:
  explicit PatParser(std::string_view text) : m_lines(text) {}

  PatFile run() {
    std::string_view line;
    while (m_lines.next(line)) {
      const std::size_t semicolon = findSingleByte(line, ';');
      handle(trimBlanks(line.substr(0, semicolon)));
    }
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
    if (m_pending && !m_broken) {
      if (m_pending->lines.empty()) {
        error(m_pending->line, "pattern " + m_pending->name + " has no line descriptors");
      } else {
        m_out.patterns.push_back(std::move(*m_pending));
      }
    }
    m_pending.reset();
    m_broken = false;
  }

  void handle(std::string_view t) {
    if (t.empty()) return;
    if (t[0] == '*') {
      header(t.substr(1));
    } else if (!m_pending && !m_broken) {
      error(m_lines.number(), "line descriptor without a '*NAME' header line before it");
      m_broken = true;  // one report for a run of such lines
    } else if (m_pending) {
      descriptor(t);
    }
  }

  void header(std::string_view rest) {
    closePending();
    const std::size_t comma = findSingleByte(rest, ',');
    HatchPatternDef def;
    def.name = trimBlanks(rest.substr(0, comma));
    if (comma != npos) def.description = trimBlanks(rest.substr(comma + 1));
    def.line = m_lines.number();
    if (def.name.empty()) {
      error(def.line, "pattern name missing after '*'");
      m_broken = true;
      return;
    }
    m_pending = std::move(def);
  }

  void descriptor(std::string_view t) {
    PatternLine line;
    std::string fault = parseDescriptor(t, line);
    if (fault.empty()) {
      m_pending->lines.push_back(std::move(line));
      return;
    }
    error(m_lines.number(), "pattern " + m_pending->name + ": " + fault);
    m_broken = true;
  }

  LineCursor m_lines;
  std::optional<HatchPatternDef> m_pending;
  bool m_broken = false;  // the pattern being read has a fault and is left out
  PatFile m_out;
};
}  // namespace

const HatchPatternDef* PatFile::find(std::string_view name) const {
  for (const HatchPatternDef& def : patterns) {
    if (equalsNoCase(def.name, name)) return &def;
  }
  return nullptr;
}

PatFile parsePatFile(std::string_view text) { return PatParser(text).run(); }

}  // namespace host::io
