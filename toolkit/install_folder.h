#pragma once
// The suite's install folder, which the commands, makers and layouts build their paths from.
#include "host/mfc/afx.h"

// 1 and the folder (no trailing separator) when the suite names one; 0 and the folder
// untouched otherwise.
int GetInstallFolder(CString& folder);
