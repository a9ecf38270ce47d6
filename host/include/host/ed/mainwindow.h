#pragma once
// The host application's main window, one of the desktop's top-level windows.
#include "host/win/wintypes.h"

HWND adsw_acadMainWnd();
