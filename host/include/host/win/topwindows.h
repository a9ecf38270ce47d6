#pragma once
// Top-level windows of the desktop the session runs on: the host's main window and the windows
// that a test or the console registers for other programs (the suite's sibling programs).
#include <string>
#include <vector>

#include "host/win/wintypes.h"

using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam);
int GetWindowText(HWND wnd, LPSTR text, int maxCount);
int GetWindowTextLength(HWND wnd);
BOOL SetWindowText(HWND wnd, LPCSTR text);
BOOL IsIconic(HWND wnd);
BOOL IsWindow(HWND wnd);
BOOL ShowWindow(HWND wnd, int cmdShow);
BOOL SetForegroundWindow(HWND wnd);
HWND GetForegroundWindow();

namespace host::win {
struct TopWindow {
  std::string title;  // GB text
  bool iconic = false;
  bool visible = true;
};
// Registers a window (in front of the others, as a newly opened window is).
HWND createTopWindow(const std::string& gbTitle, bool iconic = false);
void destroyTopWindow(HWND wnd);
const TopWindow* topWindow(HWND wnd);
void bringToFront(HWND wnd);
std::vector<HWND> topWindows();  // in z-order, front first
}  // namespace host::win
