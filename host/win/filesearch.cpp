#include "host/win/filesearch.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/win/codepage.h"
#include "host/win/gbkchars.h"
#include "host/win/lasterror.h"
#include "host/win/pathmap.h"

namespace {

struct Found {
  std::string gbkName;
  WIN32_FIND_DATA data;
};

struct Search {
  std::vector<Found> found;
  std::size_t next = 0;
};

// Open searches by handle value; a handle is a number, never a pointer, so a stale or
// made-up handle is refused instead of followed.
std::mutex g_searchMutex;
std::map<std::uintptr_t, Search> g_searches;
std::uintptr_t g_lastSearch = 0;

FILETIME fileTime(const timespec& t) {
  // 100-ns intervals from 1601-01-01 to the Unix epoch.
  constexpr std::int64_t kEpochOffset = 116444736000000000LL;
  const std::int64_t v = static_cast<std::int64_t>(t.tv_sec) * 10000000LL + t.tv_nsec / 100 +
                         kEpochOffset;
  const std::uint64_t u = v < 0 ? 0 : static_cast<std::uint64_t>(v);
  return FILETIME{static_cast<DWORD>(u & 0xFFFFFFFFu), static_cast<DWORD>(u >> 32)};
}

DWORD attributesOf(const struct stat& st) {
  DWORD a = 0;
  if (S_ISDIR(st.st_mode)) a |= FILE_ATTRIBUTE_DIRECTORY;
  if (!(st.st_mode & S_IWUSR)) a |= FILE_ATTRIBUTE_READONLY;
  return a == 0 ? FILE_ATTRIBUTE_NORMAL : a;
}

// The entry's data, following a symbolic link to what it names (a dangling link answers for
// itself).
WIN32_FIND_DATA describe(const std::string& path, const std::string& gbkName) {
  WIN32_FIND_DATA d;
  std::memset(&d, 0, sizeof d);
  struct stat st;
  if (stat(path.c_str(), &st) == 0 || lstat(path.c_str(), &st) == 0) {
    d.dwFileAttributes = attributesOf(st);
    d.ftCreationTime = fileTime(st.st_ctim);
    d.ftLastAccessTime = fileTime(st.st_atim);
    d.ftLastWriteTime = fileTime(st.st_mtim);
    const std::uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
    d.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    d.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  } else {
    d.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
  }
  std::memcpy(d.cFileName, gbkName.data(), gbkName.size());  // the caller checked the size
  return d;
}

struct SplitPattern {
  std::string folder;  // native
  std::string name;    // GBK pattern of the last component
};

SplitPattern splitPattern(std::string_view pattern) {
  std::size_t sep = host::gbkFindLastSeparator(pattern);
  if (sep == std::string_view::npos) {
    bool drive = pattern.size() >= 2 && pattern[1] == ':';
    return {".", std::string(pattern.substr(drive ? 2 : 0))};
  }
  std::string folder = host::nativePath(pattern.substr(0, sep + 1));
  return {folder, std::string(pattern.substr(sep + 1))};
}

std::vector<Found> collect(const SplitPattern& p, int& err) {
  std::vector<Found> out;
  DIR* dir = opendir(p.folder.c_str());
  if (!dir) {
    err = errno;
    return out;
  }
  const bool root = p.folder == "/";
  while (dirent* e = readdir(dir)) {
    std::string_view native = e->d_name;
    if (root && (native == "." || native == "..")) continue;
    std::string gbk = host::utf8ToGbk(native);
    if (gbk.size() >= MAX_PATH || !host::gbkMatchWildcard(p.name, gbk)) continue;
    std::string full = p.folder.back() == '/' ? p.folder + e->d_name : p.folder + "/" + e->d_name;
    out.push_back({gbk, describe(full, gbk)});
  }
  closedir(dir);
  std::sort(out.begin(), out.end(), [](const Found& a, const Found& b) {
    int c = host::gbkCompareNoCase(a.gbkName, b.gbkName);
    return c != 0 ? c < 0 : a.gbkName < b.gbkName;
  });
  return out;
}

std::uintptr_t idOf(HANDLE h) { return reinterpret_cast<std::uintptr_t>(h); }

}  // namespace

HANDLE FindFirstFile(LPCSTR pattern, WIN32_FIND_DATA* data) {
  if (!pattern || !*pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const SplitPattern split = splitPattern(pattern);
  if (split.name.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  int err = 0;
  Search search;
  search.found = collect(split, err);
  if (err != 0) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  if (search.found.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *data = search.found[0].data;
  search.next = 1;
  std::lock_guard<std::mutex> lock(g_searchMutex);
  std::uintptr_t id = ++g_lastSearch;
  if (id == idOf(INVALID_HANDLE_VALUE)) id = ++g_lastSearch;
  g_searches.emplace(id, std::move(search));
  SetLastError(ERROR_SUCCESS);
  return reinterpret_cast<HANDLE>(id);
}

BOOL FindNextFile(HANDLE handle, WIN32_FIND_DATA* data) {
  std::lock_guard<std::mutex> lock(g_searchMutex);
  auto it = g_searches.find(idOf(handle));
  if (it == g_searches.end() || !data) {
    SetLastError(it == g_searches.end() ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Search& s = it->second;
  if (s.next >= s.found.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *data = s.found[s.next++].data;
  return TRUE;
}

BOOL FindClose(HANDLE handle) {
  std::lock_guard<std::mutex> lock(g_searchMutex);
  if (g_searches.erase(idOf(handle)) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

DWORD GetFileAttributes(LPCSTR path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  struct stat st;
  if (stat(host::nativePath(path).c_str(), &st) != 0) {
    host::failWithErrno(errno);
    return INVALID_FILE_ATTRIBUTES;
  }
  return attributesOf(st);
}
