#include "host/db/names.h"

#include <cctype>

namespace host::db {

std::string foldName(const char* s) {
  std::string out;
  for (; s && *s; ++s) {
    auto c = static_cast<unsigned char>(*s);
    if (c >= 0x81 && c <= 0xFE && s[1]) {
      out += *s++;
      out += *s;
    } else {
      out += static_cast<char>(std::toupper(c));
    }
  }
  return out;
}

// As foldName(a) == foldName(b), without making either: symbol table look-ups compare the
// names their index finds.
bool sameName(const char* a, const char* b) {
  if (!a) a = "";
  if (!b) b = "";
  for (;;) {
    const auto ca = static_cast<unsigned char>(*a);
    const auto cb = static_cast<unsigned char>(*b);
    const bool wideA = ca >= 0x81 && ca <= 0xFE && a[1];
    const bool wideB = cb >= 0x81 && cb <= 0xFE && b[1];
    if (wideA != wideB) return false;
    if (wideA) {
      if (ca != cb || a[1] != b[1]) return false;
      a += 2;
      b += 2;
      continue;
    }
    if (std::toupper(ca) != std::toupper(cb)) return false;
    if (ca == 0) return true;
    ++a;
    ++b;
  }
}

std::uint64_t foldHash(const char* s) {
  std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a over the bytes foldName makes
  const auto mix = [&h](unsigned char c) { h = (h ^ c) * 0x100000001b3ull; };
  for (; s && *s; ++s) {
    auto c = static_cast<unsigned char>(*s);
    if (c >= 0x81 && c <= 0xFE && s[1]) {
      mix(c);
      mix(static_cast<unsigned char>(*++s));
    } else {
      mix(static_cast<unsigned char>(std::toupper(c)));
    }
  }
  return h;
}

}  // namespace host::db
