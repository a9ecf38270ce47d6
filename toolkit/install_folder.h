#pragma once
// The suite's install folder, which the commands, makers and layouts build their paths from.
#include "host/mfc/afx.h"

// 1 and the folder (no trailing separator) when the suite names one; 0 and the folder
// untouched otherwise.
int GetInstallFolder(CString& folder);

// True when name (GB text) can only name an entry of the folder it is appended to: it holds
// no backslash, slash or colon (a drive, or a stream of a file) and is neither "." nor starts
// with "..". Names read from the legend library and the settings go through this before they
// become paths under the install folder. The text is scanned by characters, so a trail byte
// 0x5C of a double-byte character is no separator. An empty name passes: it adds nothing.
bool isPlainFileName(const char* name);
