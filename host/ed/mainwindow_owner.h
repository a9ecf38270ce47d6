#pragma once
// The session names its main window here; adsw_acadMainWnd answers it.
#include "host/win/wintypes.h"

namespace host::ed {
void setMainWindow(HWND wnd);
}
