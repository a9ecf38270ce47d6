// CString: searching, extraction and editing, character-wise over GB multibyte text.
#include <algorithm>
#include <vector>

#include "host/mfc/cstring.h"
#include "host/mfc/mbcs.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view viewOf(const char* s) { return s ? std::string_view(s) : std::string_view(); }

int indexOf(std::size_t pos) { return pos == host::mbcs::npos ? -1 : static_cast<int>(pos); }

// A start index for a search: negative counts as 0.
std::size_t startOf(int start) { return static_cast<std::size_t>(std::max(start, 0)); }

}  // namespace

using host::mbcs::charLength;

void CString::trimLeftSet(std::string_view set) {
  m_s.erase(0, host::mbcs::spanIncluding(m_s, set));
}

void CString::trimRightSet(std::string_view set) { m_s.erase(host::mbcs::trailingRunStart(m_s, set)); }

CString& CString::Trim() {
  trimRightSet(kWhiteSpace);
  trimLeftSet(kWhiteSpace);
  return *this;
}

CString& CString::Trim(char target) {
  trimRightSet(std::string_view(&target, 1));
  trimLeftSet(std::string_view(&target, 1));
  return *this;
}

CString& CString::Trim(const char* targets) {
  trimRightSet(viewOf(targets));
  trimLeftSet(viewOf(targets));
  return *this;
}

CString& CString::TrimLeft() {
  trimLeftSet(kWhiteSpace);
  return *this;
}

CString& CString::TrimLeft(char target) {
  trimLeftSet(std::string_view(&target, 1));
  return *this;
}

CString& CString::TrimLeft(const char* targets) {
  trimLeftSet(viewOf(targets));
  return *this;
}

CString& CString::TrimRight() {
  trimRightSet(kWhiteSpace);
  return *this;
}

CString& CString::TrimRight(char target) {
  trimRightSet(std::string_view(&target, 1));
  return *this;
}

CString& CString::TrimRight(const char* targets) {
  trimRightSet(viewOf(targets));
  return *this;
}

int CString::Find(char ch, int start) const {
  return indexOf(host::mbcs::findChar(m_s, ch, startOf(start)));
}

int CString::Find(const char* sub, int start) const {
  return indexOf(host::mbcs::findText(m_s, viewOf(sub), startOf(start)));
}

int CString::ReverseFind(char ch) const { return indexOf(host::mbcs::findLastChar(m_s, ch)); }

int CString::FindOneOf(const char* charSet) const {
  return indexOf(host::mbcs::findOneOf(m_s, viewOf(charSet)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  const int length = GetLength();
  first = std::clamp(first, 0, length);
  count = std::clamp(count, 0, length - first);
  return CString(m_s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(const char* charSet) const {
  return Left(static_cast<int>(host::mbcs::spanIncluding(m_s, viewOf(charSet))));
}

CString CString::SpanExcluding(const char* charSet) const {
  return Left(static_cast<int>(host::mbcs::spanExcluding(m_s, viewOf(charSet))));
}

CString CString::Tokenize(const char* delimiters, int& start) const {
  if (start < 0 || start >= GetLength()) {
    start = -1;
    return CString();
  }
  const std::string_view set = viewOf(delimiters);
  const std::size_t from = startOf(start) + host::mbcs::spanIncluding(m_s, set, startOf(start));
  if (from >= m_s.size()) {
    start = -1;
    return CString();
  }
  const std::size_t n = host::mbcs::spanExcluding(m_s, set, from);
  start = static_cast<int>(from + n + (from + n < m_s.size() ? charLength(m_s, from + n) : 0));
  return CString(m_s.substr(from, n));
}

CString& CString::MakeUpper() {
  for (std::size_t i = 0; i < m_s.size(); i += charLength(m_s, i)) {
    if (m_s[i] >= 'a' && m_s[i] <= 'z' && charLength(m_s, i) == 1) m_s[i] -= 'a' - 'A';
  }
  return *this;
}

CString& CString::MakeLower() {
  for (std::size_t i = 0; i < m_s.size(); i += charLength(m_s, i)) {
    if (m_s[i] >= 'A' && m_s[i] <= 'Z' && charLength(m_s, i) == 1) m_s[i] += 'a' - 'A';
  }
  return *this;
}

CString& CString::MakeReverse() {
  // Characters in reverse order, each double-byte character's bytes kept in theirs.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < m_s.size(); i += charLength(m_s, i)) starts.push_back(i);
  std::string out;
  out.reserve(m_s.size());
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) out.append(m_s, *it, charLength(m_s, *it));
  m_s = std::move(out);
  return *this;
}

int CString::Replace(char oldCh, char newCh) {
  if (oldCh == newCh) return 0;
  int count = 0;
  for (std::size_t i = 0; i < m_s.size(); i += charLength(m_s, i)) {
    if (m_s[i] == oldCh && charLength(m_s, i) == 1) {
      m_s[i] = newCh;
      ++count;
    }
  }
  return count;
}

int CString::Replace(const char* oldText, const char* newText) {
  const std::string from(viewOf(oldText)), to(viewOf(newText));
  if (from.empty()) return 0;
  std::string out;
  int count = 0;
  std::size_t done = 0;
  for (std::size_t hit; (hit = host::mbcs::findText(m_s, from, done)) != host::mbcs::npos;) {
    out.append(m_s, done, hit - done).append(to);
    done = hit + from.size();
    ++count;
  }
  if (count > 0) m_s = out.append(m_s, done);
  return count;
}

int CString::Remove(char ch) {
  std::string out;
  int count = 0;
  for (std::size_t i = 0; i < m_s.size(); i += charLength(m_s, i)) {
    if (m_s[i] == ch && charLength(m_s, i) == 1) {
      ++count;
    } else {
      out.append(m_s, i, charLength(m_s, i));
    }
  }
  m_s = std::move(out);
  return count;
}

int CString::Insert(int index, char ch) { return Insert(index, std::string(1, ch).c_str()); }

int CString::Insert(int index, const char* s) {
  const std::string text(viewOf(s));  // a copy, so s may point into this string
  m_s.insert(static_cast<std::size_t>(std::clamp(index, 0, GetLength())), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  const int length = GetLength();
  if (index < 0) index = 0;
  if (index < length && count > 0) {
    m_s.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(std::min(count, length - index)));
  }
  return GetLength();
}
