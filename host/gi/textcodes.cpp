#include "host/gi/textcodes.h"

#include <cctype>

#include "host/win/codepage.h"

namespace host::gi {
namespace {

// Length of a "%%nnn" code at s[i] (i at the first '%'), or 0; its byte goes to out.
size_t numericCode(std::string_view s, size_t i, char& out) {
  if (i + 5 > s.size()) return 0;
  int value = 0;
  for (size_t k = i + 2; k < i + 5; ++k) {
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return 0;
    value = value * 10 + (s[k] - '0');
  }
  if (value == 0 || value > 255) return 0;
  out = static_cast<char>(value);
  return 5;
}

}  // namespace

std::string expandTextCodes(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (isGbkLeadByte(c) && i + 1 < s.size()) {
      out.append(s.substr(i, 2));
      i += 2;
      continue;
    }
    if (c != '%' || i + 2 >= s.size() || s[i + 1] != '%') {
      out.push_back(s[i++]);
      continue;
    }
    char byte = 0;
    if (const size_t n = numericCode(s, i, byte)) {
      out.push_back(byte);
      i += n;
      continue;
    }
    switch (std::tolower(static_cast<unsigned char>(s[i + 2]))) {
      case 'd': out += "°"; break;
      case 'p': out += "±"; break;
      case 'c': out += "Φ"; break;
      case '%': out += '%'; break;
      case 'u':
      case 'o': break;
      default:
        out.append(s.substr(i, 3));
        break;
    }
    i += 3;
  }
  return out;
}

}  // namespace host::gi
