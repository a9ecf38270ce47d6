#pragma once
// The text of one ini (profile) file as lines, with the look-ups and edits of the profile
// functions. An edit changes only the lines it must: comments, blank lines, the order of the
// lines and the spelling of names stay as they were. Names match without regard to ASCII
// case; where a section name appears twice, the first one answers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string_view bytes);  // GBK bytes, lines end LF or CRLF

  std::string text() const;  // lines end CRLF

  std::vector<std::string> sectionNames() const;  // file order, each name once
  bool hasSection(std::string_view section) const;
  std::vector<std::string> keyNames(std::string_view section) const;
  std::vector<std::string> entries(std::string_view section) const;  // "key=value" lines
  // The value as written, blanks around it trimmed; nullopt when the key is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;

  // Replaces the value in the key's line, or adds the key after the section's last key,
  // or adds the section at the end.
  void setValue(std::string_view section, std::string_view key, std::string_view value);
  bool removeKey(std::string_view section, std::string_view key);  // false: nothing to remove
  bool removeSection(std::string_view section);                    // every section of the name

 private:
  enum class Kind { kOther, kComment, kSection, kEntry };
  struct Line {
    Kind kind = Kind::kOther;
    std::string text;   // the line as it stands in the file
    std::string name;   // section name or key
    std::string value;  // entry value
  };
  static Line parseLine(std::string_view raw);
  static Line entryLine(std::string_view key, std::string_view value);
  std::size_t findSection(std::string_view section) const;  // header index or npos
  std::size_t sectionEnd(std::size_t header) const;         // index after its last line
  std::size_t findKey(std::size_t header, std::string_view key) const;

  std::vector<Line> m_lines;
};

}  // namespace host
