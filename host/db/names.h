#pragma once
// Symbol names compare without regard to ASCII case; a double-byte GB character is compared
// whole, so its trail byte is never folded.
#include <string>

namespace host::db {
std::string foldName(const char* name);
bool sameName(const char* a, const char* b);
}  // namespace host::db
