#include "host/win/profile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/win/atomic_file.h"
#include "host/win/folders.h"
#include "host/win/gbkchars.h"
#include "host/win/ini_document.h"
#include "host/win/lasterror.h"
#include "host/win/pathmap.h"

namespace {

using host::IniDocument;

// One process-wide lock, so a read never sees a write half done by another thread and
// two writers of one file do not lose each other's keys.
std::mutex& profileMutex() {
  static std::mutex m;
  return m;
}

bool isBareName(std::string_view file) {
  bool drive = file.size() >= 2 && file[1] == ':';
  return !drive && host::gbkFindLastSeparator(file) == std::string_view::npos;
}

// As documented, a file name without a folder names a file of the Windows folder.
std::string profilePath(LPCSTR file) {
  std::string_view name = file;
  if (isBareName(name)) {
    std::string folder = host::windowsDirectory();
    if (!folder.empty()) return host::nativePath(folder + "\\" + std::string(name));
  }
  return host::nativePath(name);
}

struct Loaded {
  host::FileReadResult result = host::FileReadResult::kMissing;
  std::string bytes;
};

Loaded load(LPCSTR file) {
  Loaded out;
  if (file && *file)
    out.result = host::readWholeFile(profilePath(file), host::kMaxProfileFileBytes, out.bytes);
  SetLastError(out.result == host::FileReadResult::kOk ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
  return out;
}

IniDocument documentOf(const Loaded& loaded) {
  return loaded.result == host::FileReadResult::kOk ? IniDocument(loaded.bytes) : IniDocument();
}

DWORD copyString(std::string_view s, LPSTR buf, DWORD size) {
  std::size_t n = std::min<std::size_t>(s.size(), size - 1);
  std::memcpy(buf, s.data(), n);
  buf[n] = '\0';
  return static_cast<DWORD>(n);
}

// Names each followed by a zero, then one more zero. A list that does not fit ends with
// the part of a name that fits and two zeros, and answers size - 2.
DWORD copyList(const std::vector<std::string>& items, LPSTR buf, DWORD size) {
  if (size < 2) {
    buf[0] = '\0';
    return 0;
  }
  std::size_t pos = 0;
  for (const std::string& item : items) {
    if (item.empty()) continue;  // would end the list early
    if (pos + item.size() + 1 > size - 1) {
      if (pos < size - 2) std::memcpy(buf + pos, item.data(), size - 2 - pos);
      buf[size - 2] = '\0';
      buf[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(buf + pos, item.data(), item.size());
    pos += item.size();
    buf[pos++] = '\0';
  }
  buf[pos] = '\0';
  if (pos == 0) buf[1] = '\0';
  return static_cast<DWORD>(pos);
}

std::string_view unquoted(std::string_view v) {
  if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
    return v.substr(1, v.size() - 2);
  return v;
}

std::string_view defaultText(LPCSTR def) {
  std::string_view d = def ? def : "";
  while (!d.empty() && (d.back() == ' ' || d.back() == '\t')) d.remove_suffix(1);
  return d;
}

UINT parseProfileInt(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  unsigned base = 10;
  if (i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') &&
      std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
    base = 16;
    i += 2;
  }
  UINT n = 0;  // wraps at 32 bits, as the Windows function does
  for (; i < s.size(); ++i) {
    char c = s[i];
    unsigned digit;
    if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
    else break;
    n = n * base + digit;
  }
  return negative ? 0u - n : n;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Texts that could not be read back as written: they would make or break lines.
bool writable(LPCSTR section, LPCSTR key, LPCSTR value) {
  std::string_view sec = section;
  if (hasLineBreak(sec) || host::gbkFind(sec, ']') != std::string_view::npos) return false;
  if (key) {
    std::string_view k = key;
    if (hasLineBreak(k) || k.find('=') != std::string_view::npos) return false;
    std::size_t first = k.find_first_not_of(" \t");
    if (first == std::string_view::npos || k[first] == ';' || k[first] == '[') return false;
  }
  return !(value && hasLineBreak(value));
}

}  // namespace

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buf, DWORD size,
                              LPCSTR file) {
  if (!buf || size == 0) return 0;
  std::lock_guard<std::mutex> lock(profileMutex());
  const IniDocument doc = documentOf(load(file));
  if (!section) return copyList(doc.sectionNames(), buf, size);
  if (!key) {
    if (doc.hasSection(section)) return copyList(doc.keyNames(section), buf, size);
    return copyString(defaultText(def), buf, size);
  }
  if (auto v = doc.value(section, key)) return copyString(unquoted(*v), buf, size);
  return copyString(defaultText(def), buf, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int def, LPCSTR file) {
  if (!section || !key) return static_cast<UINT>(def);
  std::lock_guard<std::mutex> lock(profileMutex());
  const std::optional<std::string> v = documentOf(load(file)).value(section, key);
  if (!v || unquoted(*v).empty()) return static_cast<UINT>(def);
  return parseProfileInt(unquoted(*v));
}

DWORD GetPrivateProfileSection(LPCSTR section, LPSTR buf, DWORD size, LPCSTR file) {
  if (!buf || size == 0) return 0;
  if (!section) return copyList({}, buf, size);
  std::lock_guard<std::mutex> lock(profileMutex());
  return copyList(documentOf(load(file)).entries(section), buf, size);
}

DWORD GetPrivateProfileSectionNames(LPSTR buf, DWORD size, LPCSTR file) {
  return GetPrivateProfileString(nullptr, nullptr, nullptr, buf, size, file);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  if (!section) {
    // All null asks to flush a cache; there is none.
    if (!key && !value) return TRUE;
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!file || !*file || !writable(section, key, value)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(profileMutex());
  const std::string path = profilePath(file);
  std::string old;
  host::FileReadResult read = host::readWholeFile(path, host::kMaxProfileFileBytes, old);
  if (read == host::FileReadResult::kTooLarge || read == host::FileReadResult::kFailed) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  IniDocument doc(old);
  bool changed = true;
  if (!key) changed = doc.removeSection(section);
  else if (!value) changed = doc.removeKey(section, key);
  else doc.setValue(section, key, value);
  const std::string bytes = doc.text();
  if (!changed || (read == host::FileReadResult::kOk && bytes == old)) {
    SetLastError(ERROR_SUCCESS);
    return TRUE;
  }
  if (!host::writeFileAtomically(path, bytes)) return host::failWithErrno(errno);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

namespace host {
void setProfileWriteFaultForTesting(std::optional<std::size_t> failAfter) {
  setAtomicWriteFaultForTesting(failAfter);
}
}  // namespace host
