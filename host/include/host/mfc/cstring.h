#pragma once
// The class library's string: GB (GBK) multibyte bytes, lengths and indices in bytes. Searching,
// trimming and case changes walk it character by character, so the trail byte of a double-byte
// character is never found, trimmed or changed on its own.
#include <concepts>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/mfc/printf_args.h"
#include "host/win/wintypes.h"

class CString {
 public:
  CString() = default;
  CString(const char* s);  // null gives the empty string
  CString(const char* s, int length);  // length bytes from s (negative: none)
  CString(char ch, int repeat = 1);
  CString(const std::string& s) : m_s(s) {}
  explicit CString(std::string_view s) : m_s(s) {}
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const char* s);
  CString& operator=(char ch);
  CString& operator=(const std::string& s);

  operator const char*() const { return m_s.c_str(); }  // LPCTSTR
  const char* GetString() const { return m_s.c_str(); }
  const std::string& str() const { return m_s; }  // the bytes, for the host's own code

  int GetLength() const { return static_cast<int>(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }

  // Indices outside the string throw std::out_of_range (GetAt also answers the terminating 0
  // at GetLength()).
  char GetAt(int index) const { return charAt(index); }
  void SetAt(int index, char ch);
  // A template, so that an index of any integer type beats the built-in pointer subscript.
  template <std::integral I>
  char operator[](I index) const {
    return charAt(std::in_range<long long>(index) ? static_cast<long long>(index) : -1);
  }

  CString& operator+=(const CString& s);
  CString& operator+=(const char* s);
  CString& operator+=(char ch);
  void Append(const char* s, int length);
  void AppendChar(char ch) { m_s += ch; }
  void SetString(const char* s, int length);

  // Byte-wise comparison (-1, 0, 1), and the same with ASCII letters folded to lower case.
  int Compare(const char* s) const;
  int Compare(const CString& s) const;
  int CompareNoCase(const char* s) const;

  // printf-style formatting of any length. A literal format is checked against the arguments
  // while compiling; a CString argument may stand for %s.
  template <class... Args>
  void Format(host::printf_args::CheckedFormat<std::type_identity_t<Args>...> fmt, const Args&... args) {
    formatList(false, fmt.text, host::printf_args::pass(args)...);
  }
  template <class F, class... Args>
    requires host::printf_args::RuntimeFormat<F>
  void Format(F&& fmt, const Args&... args) {
    formatList(false, host::printf_args::formatText(fmt), host::printf_args::pass(args)...);
  }
  template <class... Args>
  void AppendFormat(host::printf_args::CheckedFormat<std::type_identity_t<Args>...> fmt,
                    const Args&... args) {
    formatList(true, fmt.text, host::printf_args::pass(args)...);
  }
  template <class F, class... Args>
    requires host::printf_args::RuntimeFormat<F>
  void AppendFormat(F&& fmt, const Args&... args) {
    formatList(true, host::printf_args::formatText(fmt), host::printf_args::pass(args)...);
  }
  void FormatV(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
  void AppendFormatV(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));

  // Without an argument these remove white space; otherwise the character or any of the
  // characters of the set (double-byte characters of the set count as units).
  CString& Trim();
  CString& Trim(char target);
  CString& Trim(const char* targets);
  CString& TrimLeft();
  CString& TrimLeft(char target);
  CString& TrimLeft(const char* targets);
  CString& TrimRight();
  CString& TrimRight(char target);
  CString& TrimRight(const char* targets);

  // Byte index of the first match at or after start, or -1.
  int Find(char ch, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char ch) const;
  int FindOneOf(const char* charSet) const;

  // Indices and counts out of range are clamped to the string.
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const char* charSet) const;
  CString SpanExcluding(const char* charSet) const;
  // Next token after start (delimiters skipped); start becomes -1 and the result empty at the end.
  CString Tokenize(const char* delimiters, int& start) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  int Replace(char oldCh, char newCh);  // number of characters replaced
  int Replace(const char* oldText, const char* newText);
  int Remove(char ch);  // number removed
  int Insert(int index, char ch);  // new length
  int Insert(int index, const char* s);
  int Delete(int index, int count = 1);  // new length

  // Direct access to the bytes: write at most minLength bytes (plus a terminating 0), then call
  // ReleaseBuffer, which takes the length up to the first 0 unless newLength says otherwise.
  char* GetBuffer(int minLength = 0);
  char* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void Preallocate(int length);
  void FreeExtra() { m_s.shrink_to_fit(); }

 private:
  char charAt(long long index) const;
  void formatList(bool append, const char* fmt, ...);
  void trimLeftSet(std::string_view set);
  void trimRightSet(std::string_view set);

  std::string m_s;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
inline bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
inline bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
inline bool operator<=(const char* a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }
inline bool operator>=(const char* a, const CString& b) { return b.Compare(a) <= 0; }

std::ostream& operator<<(std::ostream& os, const CString& s);  // the raw bytes

template <>
struct std::hash<CString> {
  std::size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
