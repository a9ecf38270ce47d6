// CString: construction, access, concatenation, comparison, formatting and the raw buffer.
#include "host/mfc/cstring.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <stdexcept>

#include "host/mfc/mbcs.h"

namespace {

std::string_view viewOf(const char* s) { return s ? std::string_view(s) : std::string_view(); }

int sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

// The bytes with the single-byte ASCII letters in lower case.
std::string foldCase(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); i += host::mbcs::charLength(out, i)) {
    if (out[i] >= 'A' && out[i] <= 'Z' && host::mbcs::charLength(out, i) == 1) out[i] += 'a' - 'A';
  }
  return out;
}

std::string vformat(const char* fmt, va_list args) {
  if (!fmt) return {};
  char small[256];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) throw std::invalid_argument("CString::Format: the format cannot be applied");
  if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
  std::string out(static_cast<std::size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  return out;
}

[[noreturn]] void badIndex(const char* what, long long index, std::size_t length) {
  throw std::out_of_range(std::string("CString::") + what + ": index " + std::to_string(index) +
                          " outside a string of " + std::to_string(length) + " bytes");
}

}  // namespace

CString::CString(const char* s) : m_s(viewOf(s)) {}

CString::CString(const char* s, int length) {
  if (s && length > 0) m_s.assign(s, static_cast<std::size_t>(length));
}

CString::CString(char ch, int repeat) {
  if (repeat > 0) m_s.assign(static_cast<std::size_t>(repeat), ch);
}

CString& CString::operator=(const char* s) {
  m_s.assign(viewOf(s));
  return *this;
}

CString& CString::operator=(char ch) {
  m_s.assign(1, ch);
  return *this;
}

CString& CString::operator=(const std::string& s) {
  m_s = s;
  return *this;
}

char CString::charAt(long long index) const {
  if (index < 0 || static_cast<unsigned long long>(index) > m_s.size()) badIndex("GetAt", index, m_s.size());
  return m_s.c_str()[index];
}

void CString::SetAt(int index, char ch) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_s.size()) badIndex("SetAt", index, m_s.size());
  m_s[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& s) {
  m_s += s.m_s;
  return *this;
}

CString& CString::operator+=(const char* s) {
  m_s += viewOf(s);
  return *this;
}

CString& CString::operator+=(char ch) {
  m_s += ch;
  return *this;
}

void CString::Append(const char* s, int length) {
  if (s && length > 0) m_s.append(s, static_cast<std::size_t>(length));
}

void CString::SetString(const char* s, int length) {
  if (s && length > 0) {
    m_s.assign(s, static_cast<std::size_t>(length));
  } else {
    m_s.clear();
  }
}

int CString::Compare(const char* s) const { return sign(std::string_view(m_s).compare(viewOf(s))); }

int CString::Compare(const CString& s) const { return sign(m_s.compare(s.m_s)); }

int CString::CompareNoCase(const char* s) const {
  return sign(foldCase(m_s).compare(foldCase(viewOf(s))));
}

void CString::FormatV(const char* fmt, va_list args) { m_s = vformat(fmt, args); }

void CString::AppendFormatV(const char* fmt, va_list args) { m_s += vformat(fmt, args); }

void CString::formatList(bool append, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  try {
    std::string text = vformat(fmt, args);
    va_end(args);
    if (append) {
      m_s += text;
    } else {
      m_s = std::move(text);
    }
  } catch (...) {
    va_end(args);
    throw;
  }
}

char* CString::GetBuffer(int minLength) {
  if (minLength > 0 && static_cast<std::size_t>(minLength) > m_s.size()) {
    m_s.resize(static_cast<std::size_t>(minLength), '\0');
  }
  return m_s.data();
}

char* CString::GetBufferSetLength(int length) {
  m_s.resize(static_cast<std::size_t>(std::max(length, 0)), '\0');
  return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
  std::size_t n = newLength < 0 ? std::strlen(m_s.c_str()) : static_cast<std::size_t>(newLength);
  m_s.resize(std::min(n, m_s.size()));
}

void CString::Preallocate(int length) {
  if (length > 0) m_s.reserve(static_cast<std::size_t>(length));
}

CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const CString& a, const char* b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const char* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const CString& a, char b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(char a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

std::ostream& operator<<(std::ostream& os, const CString& s) { return os << s.str(); }
