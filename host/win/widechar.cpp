#include "host/win/widechar.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "host/win/codepage.h"
#include "host/win/lasterror.h"

namespace {

std::wstring decodeUtf8(const std::string& s) {
  std::wstring out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t extra = c < 0x80 ? 0 : c >= 0xF8 ? 9 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 9;
    bool ok = extra != 9 && i + extra < s.size();
    wchar_t cp = ok ? static_cast<wchar_t>(extra == 0 ? c : c & (0x3F >> extra)) : 0;
    for (size_t k = 1; ok && k <= extra; ++k) {
      unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) ok = false;
      cp = static_cast<wchar_t>((cp << 6) | (t & 0x3F));
    }
    if (!ok) {  // a broken sequence: one mark for its first byte, then on
      out.push_back(L'?');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string encodeUtf8(const wchar_t* s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    auto cp = static_cast<unsigned long>(s[i]);
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x110000) {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back('?');
    }
  }
  return out;
}

template <class T>
int deliver(const std::basic_string<T>& text, bool withZero, T* dst, int dstLength) {
  size_t need = text.size() + (withZero ? 1 : 0);
  if (dstLength == 0) return static_cast<int>(need);
  if (!dst || dstLength < 0 || need > static_cast<size_t>(dstLength)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(dst, text.data(), text.size() * sizeof(T));
  if (withZero) dst[text.size()] = T(0);
  return static_cast<int>(need);
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR src, int srcLength, LPWSTR dst,
                        int dstLength) {
  if (!src || srcLength < -1 || (codePage != CP_ACP && codePage != CP_UTF8)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = srcLength == -1 ? std::strlen(src) : static_cast<size_t>(srcLength);
  std::string utf8 = codePage == CP_UTF8 ? std::string(src, n) : host::gbkToUtf8({src, n});
  return deliver(decodeUtf8(utf8), srcLength == -1, dst, dstLength);
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR src, int srcLength, LPSTR dst,
                        int dstLength, LPCSTR, BOOL* usedDefaultChar) {
  if (!src || srcLength < -1 || (codePage != CP_ACP && codePage != CP_UTF8)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = srcLength == -1 ? std::wcslen(src) : static_cast<size_t>(srcLength);
  std::string utf8 = encodeUtf8(src, n);
  if (usedDefaultChar) *usedDefaultChar = FALSE;
  return deliver(codePage == CP_UTF8 ? utf8 : host::utf8ToGbk(utf8), srcLength == -1, dst,
                 dstLength);
}
