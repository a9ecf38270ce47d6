#pragma once
// Conversion between the GB code page (GBK) that every narrow text of the host and the
// module uses and UTF-8, which the terminal, logs, scripts and SQLite files use.
#include <string>
#include <string_view>

namespace host {
std::string gbkToUtf8(std::string_view gbk);  // bytes that are no GBK pass as '?'
std::string utf8ToGbk(std::string_view utf8);  // characters without a GBK form become '?'
// True when byte c opens a double-byte GBK character.
inline bool isGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
}  // namespace host
