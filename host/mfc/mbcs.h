#pragma once
// Character-wise walking of GB (GBK) multibyte text. A lead byte (0x81-0xFE) and the byte after it
// form one character, so a trail byte that happens to equal '\\' or an ASCII letter is never taken
// for that character. A lead byte at the very end stands alone.
#include <cstddef>
#include <string_view>

#include "host/win/codepage.h"

namespace host::mbcs {

constexpr std::size_t npos = std::string_view::npos;

// Bytes of the character that starts at byte i (1 or 2).
inline std::size_t charLength(std::string_view s, std::size_t i) {
  return isGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// True when the character of n bytes at byte i of s is the character c (1 or 2 bytes).
inline bool sameChar(std::string_view s, std::size_t i, std::size_t n, std::string_view c) {
  return c.size() == n && s.compare(i, n, c) == 0;
}

// True when the character of n bytes at byte i of s is one of the characters of set.
bool charInSet(std::string_view s, std::size_t i, std::size_t n, std::string_view set);

// Searches; start is a byte index taken as a character boundary. npos when nothing is found.
std::size_t findChar(std::string_view s, char c, std::size_t start = 0);
std::size_t findText(std::string_view s, std::string_view sub, std::size_t start = 0);
std::size_t findLastChar(std::string_view s, char c);
std::size_t findOneOf(std::string_view s, std::string_view set, std::size_t start = 0);

// Bytes of the leading run of characters that are (or are not) in set.
std::size_t spanIncluding(std::string_view s, std::string_view set, std::size_t start = 0);
std::size_t spanExcluding(std::string_view s, std::string_view set, std::size_t start = 0);

// Byte index where the trailing run of characters in set begins (s.size() when there is none).
std::size_t trailingRunStart(std::string_view s, std::string_view set);

}  // namespace host::mbcs
