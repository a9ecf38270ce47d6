#include "host/win/gbkchars.h"

#include <vector>

#include "host/win/codepage.h"

namespace host {
namespace {

unsigned char byteAt(std::string_view text, std::size_t pos) {
  return static_cast<unsigned char>(text[pos]);
}

unsigned char foldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// The text cut into characters.
std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = gbkCharLength(text, i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

bool sameCharNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() == 1) return foldAscii(byteAt(a, 0)) == foldAscii(byteAt(b, 0));
  return a == b;
}

}  // namespace

std::size_t gbkCharLength(std::string_view text, std::size_t pos) {
  if (pos + 1 < text.size() && isGbkLeadByte(byteAt(text, pos)) &&
      isGbkTrailByte(byteAt(text, pos + 1)))
    return 2;
  return 1;
}

std::size_t gbkFind(std::string_view text, char c, std::size_t from) {
  for (std::size_t i = from; i < text.size(); i += gbkCharLength(text, i))
    if (text[i] == c) return i;
  return std::string_view::npos;
}

std::size_t gbkFindLastSeparator(std::string_view text) {
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); i += gbkCharLength(text, i))
    if (text[i] == '\\' || text[i] == '/') found = i;
  return found;
}

int gbkCompareNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    std::size_t na = gbkCharLength(a, i);
    std::size_t nb = gbkCharLength(b, j);
    if (na == 1 && nb == 1) {
      int d = foldAscii(byteAt(a, i)) - foldAscii(byteAt(b, j));
      if (d != 0) return d;
    } else {
      // Byte order, so the order stays total when one side is double-byte.
      int d = a.substr(i, na).compare(b.substr(j, nb));
      if (d != 0) return d;
    }
    i += na;
    j += nb;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

bool hasWildcard(std::string_view pattern) {
  return gbkFind(pattern, '*') != std::string_view::npos ||
         gbkFind(pattern, '?') != std::string_view::npos;
}

bool gbkMatchWildcard(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") pattern = "*";
  const std::vector<std::string_view> p = characters(pattern);
  const std::vector<std::string_view> s = characters(name);
  // Greedy match with one back-track point: the last '*' seen and where it started.
  std::size_t pi = 0;
  std::size_t si = 0;
  std::size_t star = std::string_view::npos;
  std::size_t starAt = 0;
  while (si < s.size()) {
    if (pi < p.size() && p[pi] == "*") {
      star = pi++;
      starAt = si;
    } else if (pi < p.size() && (p[pi] == "?" || sameCharNoCase(p[pi], s[si]))) {
      ++pi;
      ++si;
    } else if (star != std::string_view::npos) {
      pi = star + 1;
      si = ++starAt;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == "*") ++pi;
  return pi == p.size();
}

}  // namespace host
