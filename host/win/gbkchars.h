#pragma once
// Character-wise work on GBK text: a double-byte character is one unit, so its trail byte
// (which may equal '\\', ']' or an ASCII letter) is never taken for a character of its own.
// Only single-byte ASCII letters fold case, as the Windows file system and profile files do.
#include <cstddef>
#include <string_view>

namespace host {

// True when byte c may follow a lead byte in a double-byte character.
inline bool isGbkTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Length in bytes (1 or 2) of the character that starts at pos; pos must be inside text.
std::size_t gbkCharLength(std::string_view text, std::size_t pos);

// Position of the first character equal to the single-byte c at or after from, or npos.
std::size_t gbkFind(std::string_view text, char c, std::size_t from = 0);
// Position of the last character equal to '\\' or '/', or npos.
std::size_t gbkFindLastSeparator(std::string_view text);

// Comparison without regard to ASCII letter case: <0, 0 or >0 like strcmp.
int gbkCompareNoCase(std::string_view a, std::string_view b);
inline bool gbkEqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && gbkCompareNoCase(a, b) == 0;
}

// Windows file-name wildcards: '*' any run of characters, '?' exactly one character,
// letters without regard to case; "*.*" matches every name, with or without a dot.
bool gbkMatchWildcard(std::string_view pattern, std::string_view name);
bool hasWildcard(std::string_view pattern);

}  // namespace host
