#pragma once
// The profile (ini file) functions, with the documented behaviour of their Windows
// namesakes. Texts and files are GBK bytes; file names are Windows-style paths (see
// host::nativePath), and a bare file name lies in the Windows folder.
//
// Reading: sections and keys match without regard to ASCII case, blanks around keys and
// values are trimmed, a value in matching single or double quotes loses them; a missing
// file, section or key gives the default (a null default is "", its trailing blanks go).
// Writing replaces the file in one step; a write that fails leaves the old file whole.
#include <cstddef>
#include <optional>

#include "host/win/wintypes.h"

// The value of key in section, cut to size - 1 bytes; answers the bytes copied. A null
// section lists the section names, a null key the section's keys: each name ends with a
// zero and the list with another (a list cut short answers size - 2).
DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buf, DWORD size,
                              LPCSTR file);
// The number at the start of the value (decimal, or hexadecimal after "0x", with an
// optional sign; 0 when the value starts with no digit); def when the key is missing or
// its value empty.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int def, LPCSTR file);
// The section's "key=value" lines, listed like GetPrivateProfileString's key list.
DWORD GetPrivateProfileSection(LPCSTR section, LPSTR buf, DWORD size, LPCSTR file);
DWORD GetPrivateProfileSectionNames(LPSTR buf, DWORD size, LPCSTR file);

// Sets key in section to value, making the file and section as needed; a null value removes
// the key, a null key the whole section. Texts holding a line break are refused.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

namespace host {
// Profile files larger than this are refused rather than read into memory.
constexpr std::size_t kMaxProfileFileBytes = 16u << 20;

// The next profile write fails after it has written failAfter bytes of its new file, the
// way a full disk would; nullopt cancels.
void setProfileWriteFaultForTesting(std::optional<std::size_t> failAfter);
}  // namespace host
