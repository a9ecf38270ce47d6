#pragma once
// Reads the groups of an ASCII DXF buffer: pairs of lines, the group code (an integer, blanks
// around it ignored) and the value (kept as written, without its line ending; LF or CRLF).
// Faults come back as false with error() naming the line; the reader never throws.
#include <string>
#include <string_view>
#include <vector>

#include "host/io/dxf_tag.h"

namespace host::dxf {

class TagReader {
 public:
  // The buffer is not copied: it must outlive the reader and every Tag read from it.
  explicit TagReader(std::string_view buffer);

  // The next group; false at the end of the buffer (error() empty) or on a fault (error() set,
  // and every later call returns false too).
  bool next(Tag& tag);
  // Gives a group back; the last one given back is the next one read.
  void pushBack(const Tag& tag);

  // A place in the buffer to come back to (groups given back included), for a record read
  // once more in another way.
  struct Mark {
    std::size_t pos = 0;
    int nextLine = 1;
    std::vector<Tag> pushed;
  };
  Mark mark() const { return Mark{m_pos, m_nextLine, m_pushed}; }
  void rewind(const Mark& mark);
  // Line of the group code that next() would return.
  int line() const;
  bool failed() const { return !m_error.empty(); }
  const std::string& error() const { return m_error; }

  // Typed values of a group. The whole value, blanks around it ignored, must be the number;
  // otherwise false and an error naming the tag's line and group code.
  bool asInt(const Tag& tag, long& value);
  bool asDouble(const Tag& tag, double& value);
  bool asBool(const Tag& tag, bool& value);  // 0 or 1
  bool asHandle(const Tag& tag, unsigned long long& value);

  // Longest line accepted; a longer one is taken for a damaged or foreign file.
  static constexpr std::size_t kMaxLineLength = 64 * 1024;

 private:
  bool readLine(std::string_view& line);
  bool fail(int line, std::string message);
  bool badValue(const Tag& tag, const char* expected);

  std::string_view m_buffer;
  std::size_t m_pos = 0;
  int m_nextLine = 1;
  std::vector<Tag> m_pushed;
  std::string m_error;
};

}  // namespace host::dxf
