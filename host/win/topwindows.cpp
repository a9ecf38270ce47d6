#include "host/win/topwindows.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <map>

namespace host::win {
namespace {
struct Desktop {
  std::map<HWND, TopWindow> windows;
  std::list<HWND> zOrder;  // front first
  std::uintptr_t next = 0x1000;
};
Desktop& desktop() {
  static Desktop d;
  return d;
}
TopWindow* find(HWND wnd) {
  auto& w = desktop().windows;
  auto it = w.find(wnd);
  return it == w.end() ? nullptr : &it->second;
}
}  // namespace

HWND createTopWindow(const std::string& gbTitle, bool iconic) {
  Desktop& d = desktop();
  HWND wnd = reinterpret_cast<HWND>(d.next);
  d.next += 0x10;
  d.windows[wnd] = TopWindow{gbTitle, iconic, true};
  d.zOrder.push_front(wnd);
  return wnd;
}

void destroyTopWindow(HWND wnd) {
  Desktop& d = desktop();
  d.windows.erase(wnd);
  d.zOrder.remove(wnd);
}

const TopWindow* topWindow(HWND wnd) { return find(wnd); }

void bringToFront(HWND wnd) {
  Desktop& d = desktop();
  d.zOrder.remove(wnd);
  d.zOrder.push_front(wnd);
}

std::vector<HWND> topWindows() {
  return {desktop().zOrder.begin(), desktop().zOrder.end()};
}
}  // namespace host::win

using host::win::find;

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  if (!proc) return FALSE;
  for (HWND wnd : host::win::topWindows())
    if (!proc(wnd, lParam)) break;
  return TRUE;
}

int GetWindowText(HWND wnd, LPSTR text, int maxCount) {
  auto* w = host::win::find(wnd);
  if (!w || !text || maxCount <= 0) return 0;
  // At most maxCount - 1 bytes and the terminating zero, as the documented call does.
  size_t n = std::min(w->title.size(), static_cast<size_t>(maxCount - 1));
  std::memcpy(text, w->title.data(), n);
  text[n] = '\0';
  return static_cast<int>(n);
}

int GetWindowTextLength(HWND wnd) {
  auto* w = host::win::find(wnd);
  return w ? static_cast<int>(w->title.size()) : 0;
}

BOOL SetWindowText(HWND wnd, LPCSTR text) {
  auto* w = host::win::find(wnd);
  if (!w) return FALSE;
  w->title = text ? text : "";
  return TRUE;
}

BOOL IsIconic(HWND wnd) {
  auto* w = host::win::find(wnd);
  return w && w->iconic ? TRUE : FALSE;
}

BOOL IsWindow(HWND wnd) { return host::win::find(wnd) ? TRUE : FALSE; }

BOOL ShowWindow(HWND wnd, int cmdShow) {
  auto* w = host::win::find(wnd);
  if (!w) return FALSE;
  BOOL wasVisible = w->visible ? TRUE : FALSE;
  switch (cmdShow) {
    case SW_HIDE: w->visible = false; break;
    case SW_MINIMIZE: case SW_SHOWMINIMIZED: w->iconic = true; w->visible = true; break;
    case SW_RESTORE: case SW_SHOWNORMAL: case SW_SHOWMAXIMIZED: w->iconic = false; w->visible = true; break;
    default: w->visible = true; break;
  }
  return wasVisible;
}

BOOL SetForegroundWindow(HWND wnd) {
  if (!host::win::find(wnd)) return FALSE;
  host::win::bringToFront(wnd);
  return TRUE;
}

HWND GetForegroundWindow() {
  auto w = host::win::topWindows();
  return w.empty() ? nullptr : w.front();
}
