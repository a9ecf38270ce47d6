#pragma once
// The control codes of single-line texts: "%%d" degree sign, "%%p" plus-minus, "%%c"
// diameter (shown as Φ, as Chinese drawings do), "%%%" a percent sign, "%%u" and "%%o"
// underline and overline switches (they show nothing), "%%nnn" the character of decimal code
// nnn. Letters may be either case; any other "%%x" stays as it is.
#include <string>
#include <string_view>

namespace host::gi {
// The text as it shows, GBK in and out; double-byte characters are never split.
std::string expandTextCodes(std::string_view gbk);
}  // namespace host::gi
