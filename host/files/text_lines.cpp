#include "host/files/text_lines.h"

namespace host::io {

LineCursor::LineCursor(std::string_view text) : m_text(text) {
  // A UTF-8 byte order mark written by some editors is no part of the first line.
  if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
  // Old DOS editors end a text file with Ctrl-Z; it is no line of the file.
  const std::size_t last = m_text.find_last_not_of("\r\n");
  if (last != std::string_view::npos && m_text[last] == '\x1A') m_text = m_text.substr(0, last);
}

bool LineCursor::next(std::string_view& line) {
  if (m_pos >= m_text.size()) return false;
  std::size_t end = m_text.find('\n', m_pos);
  if (end == std::string_view::npos) end = m_text.size();
  line = m_text.substr(m_pos, end - m_pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  m_pos = end + 1;
  ++m_number;
  return true;
}

}  // namespace host::io
