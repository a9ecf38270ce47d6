#pragma once
// Line-by-line reading of support text files (.lin, .pat) with 1-based line numbers, and the
// error record their parsers return.
#include <string>
#include <string_view>

namespace host::io {

// A fault in an outside file, with the line it was found on.
struct FileError {
  int line = 0;
  std::string message;
  std::string text() const { return "line " + std::to_string(line) + ": " + message; }
};

// Hands out the lines of a text buffer without their line endings (LF or CRLF). The views point
// into the buffer, which must outlive them.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text);
  bool next(std::string_view& line);
  int number() const { return m_number; }  // number of the line last returned

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
  int m_number = 0;
};

}  // namespace host::io
