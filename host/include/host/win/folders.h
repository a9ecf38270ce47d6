#pragma once
// Folders: the session's Windows folder, the current folder, making folders. Paths are
// GBK Windows-style texts (see host::nativePath).
#include <string>

#include "host/win/wintypes.h"

// The Windows folder, without a trailing backslash. Answers its length; when the buffer
// cannot hold it and its zero, copies nothing and answers the size needed (zero included);
// 0 when the session has no Windows folder.
UINT GetWindowsDirectory(LPSTR buf, UINT size);

// The current folder, with the return rules of GetWindowsDirectory.
DWORD GetCurrentDirectory(DWORD size, LPSTR buf);
BOOL SetCurrentDirectory(LPCSTR path);
// Makes one folder; its parent must exist. The security attributes are not used.
BOOL CreateDirectory(LPCSTR path, void* security);

namespace host {
// The Windows folder of the session (GBK, Windows-style). Until one is set it is the
// native folder that the environment variable VESKA_WINDIR names, else there is none ("").
void setWindowsDirectory(std::string gbkPath);
std::string windowsDirectory();
}  // namespace host
