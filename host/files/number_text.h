#pragma once
// Numbers in drawing and support files: strict, locale-independent parsing of a field's whole
// text and the shortest text that reads back to the same double.
#include <cstddef>
#include <string_view>

namespace host::io {

// The text without leading and trailing blanks (spaces and tabs).
std::string_view trimBlanks(std::string_view text);

// True when the whole text (after trimming blanks) is one decimal number; a leading '+' is
// allowed. Infinities, NaN and hexadecimal forms are refused.
bool parseDouble(std::string_view text, double& value);
// True when the whole text (after trimming blanks) is one decimal integer that fits.
bool parseInteger(std::string_view text, long long& value);
// True when the whole text (after trimming blanks) is a hexadecimal number of up to 16 digits.
bool parseHex(std::string_view text, unsigned long long& value);

// Room that formatDouble needs.
inline constexpr std::size_t kDoubleTextSize = 40;
// Writes v into out (at least kDoubleTextSize bytes) and returns the length. precision < 0 gives
// the shortest text that reads back exactly; otherwise that many significant digits. The text
// always holds a decimal point ("0.0", "12.5", "1.0e+20"), as drawing files write reals.
std::size_t formatDouble(double v, int precision, char* out);

}  // namespace host::io
