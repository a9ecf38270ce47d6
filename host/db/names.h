#pragma once
// Symbol names compare without regard to ASCII case; a double-byte GB character is compared
// whole, so its trail byte is never folded.
#include <cstdint>
#include <string>

namespace host::db {
std::string foldName(const char* name);
bool sameName(const char* a, const char* b);
// A hash of foldName(name), without making it: names that sameName matches hash alike.
std::uint64_t foldHash(const char* name);
}  // namespace host::db
