#include "host/io/dxf_tag_reader.h"

#include <cstring>

#include "host/files/gbk_scan.h"
#include "host/files/number_text.h"

namespace host::dxf {

namespace {
// A short, printable quote of a faulty line for an error message.
std::string quote(std::string_view text) {
  constexpr std::size_t kShown = 40;
  const std::string_view shown = io::cutAtChar(text, kShown);
  std::string out = "'";
  for (char c : shown) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  if (shown.size() < text.size()) out += "...";
  return out + "'";
}

// The group code of a line: most files right-align it with spaces, taken here digit by
// digit; any other form the general integer reader takes.
bool groupCode(std::string_view text, long long& code) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  const std::size_t digits = text.size() - i;
  if (digits == 0 || digits > 6) return io::parseInteger(text, code);
  long long v = 0;
  for (; i < text.size(); ++i) {
    const unsigned d = static_cast<unsigned char>(text[i]) - '0';
    if (d > 9) return io::parseInteger(text, code);
    v = v * 10 + d;
  }
  code = negative ? -v : v;
  return true;
}
}  // namespace

TagReader::TagReader(std::string_view buffer) : m_buffer(buffer) {
  if (m_buffer.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
  m_pushed.reserve(4);
}

bool TagReader::readLine(std::string_view& line) {
  // Looks no further than the longest line allowed plus its CRLF.
  const std::size_t rest = m_buffer.size() - m_pos;
  const std::size_t scan = rest < kMaxLineLength + 2 ? rest : kMaxLineLength + 2;
  const char* start = m_buffer.data() + m_pos;
  const char* nl = static_cast<const char*>(std::memchr(start, '\n', scan));
  const std::size_t len = nl != nullptr ? static_cast<std::size_t>(nl - start) : scan;
  line = std::string_view(start, len);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if ((nl == nullptr && scan < rest) || line.size() > kMaxLineLength) {
    return fail(m_nextLine, "line longer than " + std::to_string(kMaxLineLength) + " bytes");
  }
  m_pos += len + (nl != nullptr ? 1 : 0);
  ++m_nextLine;
  return true;
}

bool TagReader::next(Tag& tag) {
  if (!m_pushed.empty()) {
    tag = m_pushed.back();
    m_pushed.pop_back();
    return true;
  }
  if (failed() || m_pos >= m_buffer.size()) return false;
  const int codeLine = m_nextLine;
  std::string_view codeText;
  if (!readLine(codeText)) return false;
  long long code = 0;
  if (!groupCode(codeText, code) || code < -32768 || code > 32767) {
    return fail(codeLine, "group code expected, found " + quote(codeText));
  }
  if (m_pos >= m_buffer.size()) {
    return fail(codeLine, "file ends after group code " + std::to_string(code) +
                              ", its value line is missing");
  }
  std::string_view value;
  if (!readLine(value)) return false;
  tag.code = static_cast<int>(code);
  tag.value = value;
  tag.line = codeLine;
  return true;
}

void TagReader::pushBack(const Tag& tag) { m_pushed.push_back(tag); }

void TagReader::rewind(const Mark& mark) {
  m_pos = mark.pos;
  m_nextLine = mark.nextLine;
  m_pushed = mark.pushed;
}

int TagReader::line() const { return m_pushed.empty() ? m_nextLine : m_pushed.back().line; }

bool TagReader::fail(int line, std::string message) {
  if (m_error.empty()) m_error = "line " + std::to_string(line) + ": " + std::move(message);
  return false;
}

bool TagReader::badValue(const Tag& tag, const char* expected) {
  return fail(tag.line, std::string(expected) + " expected for group code " +
                            std::to_string(tag.code) + ", found " + quote(tag.value));
}

bool TagReader::asInt(const Tag& tag, long& value) {
  long long v = 0;
  if (!io::parseInteger(tag.value, v)) return badValue(tag, "integer");
  value = static_cast<long>(v);
  return true;
}

bool TagReader::asDouble(const Tag& tag, double& value) {
  if (!io::parseDouble(tag.value, value)) return badValue(tag, "real number");
  return true;
}

bool TagReader::asBool(const Tag& tag, bool& value) {
  long long v = 0;
  if (!io::parseInteger(tag.value, v) || (v != 0 && v != 1)) return badValue(tag, "0 or 1");
  value = v == 1;
  return true;
}

bool TagReader::asHandle(const Tag& tag, unsigned long long& value) {
  if (!io::parseHex(tag.value, value)) return badValue(tag, "hexadecimal handle");
  return true;
}

}  // namespace host::dxf
