#include "host/ed/mainwindow.h"
#include "host/ed/mainwindow_owner.h"

namespace host::ed {
namespace {
HWND g_main = nullptr;
}
void setMainWindow(HWND wnd) { g_main = wnd; }
}  // namespace host::ed

HWND adsw_acadMainWnd() { return host::ed::g_main; }
