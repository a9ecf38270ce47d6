#pragma once
// The command line: what commands print for the user.
#include <cstdarg>
#include <string>

// printf-style output to the command line. Besides the C conversions it offers the host's real
// format %W.Pq[m]: a real in the drawing's linear units (decimal), with up to P decimals
// (trailing zeros and point dropped), right-aligned in W columns; the optional digit m is the
// unit mode (0 current, 1 scientific, 2 decimal).
int acutPrintf(const char* format, ...);
int acedPrompt(const char* text);

namespace host::ed {
std::string formatCommandLine(const char* format, va_list args);
// The real as %q shows it.
std::string formatReal(double value, int width, int precision, int mode);
}  // namespace host::ed
