#pragma once
// Scanning GB text (GBK bytes) without mistaking the trail byte of a double-byte character for
// an ASCII character: trail bytes range over 0x40-0xFE and so include '[', ']', '\\' and letters.
#include <cstddef>
#include <string_view>

namespace host::io {

// Position of the first single-byte c at or after from (a character boundary), or npos.
std::size_t findSingleByte(std::string_view text, char c, std::size_t from = 0);

// As findSingleByte, skipping text between double quotes; npos also when a quote is not closed.
std::size_t findOutsideQuotes(std::string_view text, char c, std::size_t from = 0);

// At most max bytes of text, never ending inside a double-byte character.
std::string_view cutAtChar(std::string_view text, std::size_t max);

// Equality that ignores the case of ASCII letters only, leaving double-byte characters intact.
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace host::io
