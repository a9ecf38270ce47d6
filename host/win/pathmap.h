#pragma once
// Windows-style paths of the module (GBK, backslashes, drive letters) to the paths of this
// machine (UTF-8, slashes) and back.
#include <string>
#include <string_view>

namespace host {

// Maps a GBK Windows-style path to a native path. Backslash and slash both separate (a
// 0x5C trail byte of a double-byte character does not); a drive letter is dropped, so
// "C:\x" is "/x" and "C:x" is "x"; each existing component is looked up without regard to
// ASCII case when its exact spelling does not exist, the way a Windows file system answers;
// the part from the first component that does not exist is kept as written.
std::string nativePath(std::string_view gbkPath);

// A native path as the module sees it: GBK, with backslashes.
std::string hostPath(std::string_view nativePath);

}  // namespace host
