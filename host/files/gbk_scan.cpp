#include "host/files/gbk_scan.h"

#include "host/win/codepage.h"

namespace host::io {

namespace {
// Bytes taken by the character that starts at i; a lead byte cut off at the end counts alone.
std::size_t charWidth(std::string_view text, std::size_t i) {
  return host::isGbkLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

char foldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::size_t findSingleByte(std::string_view text, char c, std::size_t from) {
  for (std::size_t i = from; i < text.size(); i += charWidth(text, i)) {
    if (text[i] == c) return i;
  }
  return std::string_view::npos;
}

std::size_t findOutsideQuotes(std::string_view text, char c, std::size_t from) {
  std::size_t i = from;
  while (i < text.size()) {
    if (text[i] == c) return i;
    if (text[i] == '"') {
      const std::size_t close = findSingleByte(text, '"', i + 1);
      if (close == std::string_view::npos) return close;
      i = close + 1;
    } else {
      i += charWidth(text, i);
    }
  }
  return std::string_view::npos;
}

std::string_view cutAtChar(std::string_view text, std::size_t max) {
  std::size_t i = 0;
  while (i < text.size() && i + charWidth(text, i) <= max) i += charWidth(text, i);
  return text.substr(0, i);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  std::size_t i = 0;
  while (i < a.size()) {
    const std::size_t w = charWidth(a, i);
    if (w == 2) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
    } else if (foldAscii(a[i]) != foldAscii(b[i])) {
      return false;
    }
    i += w;
  }
  return true;
}

}  // namespace host::io
