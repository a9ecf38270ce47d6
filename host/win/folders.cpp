#include "host/win/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>

#include "host/win/gbkchars.h"
#include "host/win/lasterror.h"
#include "host/win/pathmap.h"

namespace {

std::mutex g_windowsMutex;
std::optional<std::string> g_windowsDirectory;

// "C:\Windows\" and "C:\Windows" name one folder; a root keeps its separator. A 0x5C
// trail byte at the end is part of a character, not a separator.
std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && host::gbkFindLastSeparator(path) == path.size() - 1 &&
         !(path.size() == 3 && path[1] == ':'))
    path.pop_back();
  return path;
}

// Copies text when it fits with its zero; otherwise answers the size needed.
DWORD answerText(const std::string& text, LPSTR buf, DWORD size) {
  if (buf && size > text.size()) {
    std::memcpy(buf, text.data(), text.size());
    buf[text.size()] = '\0';
    return static_cast<DWORD>(text.size());
  }
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return static_cast<DWORD>(text.size() + 1);
}

}  // namespace

namespace host {

void setWindowsDirectory(std::string gbkPath) {
  std::lock_guard<std::mutex> lock(g_windowsMutex);
  g_windowsDirectory = withoutTrailingSeparator(std::move(gbkPath));
}

std::string windowsDirectory() {
  std::lock_guard<std::mutex> lock(g_windowsMutex);
  if (!g_windowsDirectory) {
    const char* env = std::getenv("VESKA_WINDIR");
    g_windowsDirectory = env && *env ? withoutTrailingSeparator(hostPath(env)) : std::string();
  }
  return *g_windowsDirectory;
}

}  // namespace host

UINT GetWindowsDirectory(LPSTR buf, UINT size) {
  const std::string folder = host::windowsDirectory();
  if (folder.empty()) {
    if (buf && size > 0) buf[0] = '\0';
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  return answerText(folder, buf, size);
}

DWORD GetCurrentDirectory(DWORD size, LPSTR buf) {
  char* cwd = getcwd(nullptr, 0);
  if (!cwd) {
    host::failWithErrno(errno);
    return 0;
  }
  const std::string folder = host::hostPath(cwd);
  std::free(cwd);
  return answerText(folder, buf, size);
}

BOOL SetCurrentDirectory(LPCSTR path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (chdir(host::nativePath(path).c_str()) != 0) return host::failWithErrno(errno);
  return TRUE;
}

BOOL CreateDirectory(LPCSTR path, void* /*security*/) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (mkdir(host::nativePath(path).c_str(), 0777) != 0) {
    int err = errno;
    host::failWithErrno(err);
    if (err == ENOENT) SetLastError(ERROR_PATH_NOT_FOUND);  // a missing parent folder
    return FALSE;
  }
  return TRUE;
}
