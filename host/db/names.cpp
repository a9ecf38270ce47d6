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

bool sameName(const char* a, const char* b) { return foldName(a) == foldName(b); }

}  // namespace host::db
