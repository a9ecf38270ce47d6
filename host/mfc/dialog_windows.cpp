#include "host/mfc/dialog_windows.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "host/base/session_state.h"
#include "host/mfc/controls.h"
#include "host/mfc/controls_bitmap.h"

namespace host::mfc {
namespace {

// The windows of one session.
struct Store {
  std::map<HWND, std::unique_ptr<Window>> windows;
  std::vector<HWND> running;  // the dialogs running, the innermost last
  HWND focus = nullptr;
  int focusDepth = 0;  // focus changes made by focus notifications
  ~Store() {
    for (auto& entry : windows)
      if (entry.second->temporary) entry.second->temporary->m_hWnd = nullptr;
  }
};

Store& store() { return sessionState().slot<Store>(); }

// Handles are never reused, not even by a later session: an object that outlived its window
// cannot reach another one.
HWND nextHandle() {
  static std::uintptr_t next = 0x7D000000;  // apart from the desktop's top windows
  HWND h = reinterpret_cast<HWND>(next);
  next += 0x10;
  return h;
}

std::unique_ptr<CWnd> temporaryFor(const Window& w) {
  if (w.dialog) return std::make_unique<CWnd>();
  switch (w.kind) {
    case ControlKind::kEdit: return std::make_unique<CEdit>();
    case ControlKind::kStatic:
    case ControlKind::kPicture: return std::make_unique<CStatic>();
    case ControlKind::kListBox: return std::make_unique<CListBox>();
    case ControlKind::kComboDropDown:
    case ControlKind::kComboDropList: return std::make_unique<CComboBox>();
    default: return std::make_unique<CButton>();
  }
}

// The notification a control sends when it loses (or gets) the focus, or 0 for none.
UINT focusCode(const Window& w, bool gets) {
  if (w.dialog) return 0;
  if (w.isEdit()) return gets ? EN_SETFOCUS : EN_KILLFOCUS;
  if (w.isCombo()) return gets ? CBN_SETFOCUS : CBN_KILLFOCUS;
  if (w.isList()) return (w.style & LBS_NOTIFY) ? (gets ? LBN_SETFOCUS : LBN_KILLFOCUS) : 0;
  if (w.isButton()) return (w.style & BS_NOTIFY) ? (gets ? BN_SETFOCUS : BN_KILLFOCUS) : 0;
  return 0;
}

}  // namespace

bool Window::isButton() const {
  switch (kind) {
    case ControlKind::kButton:
    case ControlKind::kDefButton:
    case ControlKind::kCheckBox:
    case ControlKind::kAutoCheckBox:
    case ControlKind::kRadio:
    case ControlKind::kAutoRadio: return true;
    default: return false;
  }
}

bool Window::sorted() const {
  if (isList()) return (style & LBS_SORT) != 0;
  if (isCombo()) return (style & CBS_SORT) != 0;
  return false;
}

bool Window::takesFocus() const { return !dialog && (isEdit() || isButton() || isList() || isCombo()); }

std::vector<HWND>& runningDialogs() { return store().running; }

HWND createWindow(Window w) {
  Store& s = store();
  HWND h = nextHandle();
  w.handle = h;
  const bool child = !w.dialog;
  HWND parent = w.parent;
  s.windows[h] = std::make_unique<Window>(std::move(w));
  if (child) {
    if (Window* p = findWindow(parent)) p->children.push_back(h);
  }
  return h;
}

void destroyWindow(HWND h) {
  Window* w = findWindow(h);
  if (!w) return;
  std::vector<HWND> children = w->children;
  for (HWND c : children) destroyWindow(c);
  if (w->object) w->object->m_hWnd = nullptr;
  if (w->temporary) w->temporary->m_hWnd = nullptr;
  if (w->ownBitmap) deleteBitmapObject(w->ownBitmap);
  if (!w->dialog) {
    if (Window* p = findWindow(w->parent)) std::erase(p->children, h);
  }
  Store& s = store();
  if (s.focus == h) s.focus = nullptr;
  s.windows.erase(h);
}

Window* findWindow(HWND h) {
  if (!h) return nullptr;
  auto& windows = store().windows;
  auto it = windows.find(h);
  return it == windows.end() ? nullptr : it->second.get();
}

Window* findChild(HWND dialog, UINT id) {
  Window* d = findWindow(dialog);
  if (!d) return nullptr;
  for (HWND c : d->children) {
    Window* w = findWindow(c);
    if (w && w->id == id) return w;
  }
  return nullptr;
}

Window* dialogOf(Window& w) { return w.dialog ? &w : findWindow(w.parent); }

CWnd* objectOf(Window& w) {
  if (w.object) return w.object;
  if (!w.temporary) {
    w.temporary = temporaryFor(w);
    w.temporary->m_hWnd = w.handle;
  }
  return w.temporary.get();
}

void attachObject(Window& w, CWnd* object) {
  w.object = object;
  object->m_hWnd = w.handle;
}

void detachObject(HWND h, const CWnd* object) {
  Window* w = findWindow(h);
  if (w && w->object == object) w->object = nullptr;
}

HWND focusWindow() { return store().focus; }

void setFocusWindow(HWND h) {
  Store& s = store();
  if (h == s.focus) return;
  HWND old = s.focus;
  s.focus = h;
  // A handler that moves the focus again from its notification is obeyed, but a chain of them
  // stops telling the dialog before it runs away.
  if (s.focusDepth >= 8) return;
  ++s.focusDepth;
  if (Window* w = findWindow(old)) {
    if (UINT code = focusCode(*w, false)) notifyDialog(*w, code);
  }
  if (s.focus == h) {
    if (Window* w = findWindow(h)) {
      if (UINT code = focusCode(*w, true)) notifyDialog(*w, code);
    }
  }
  --s.focusDepth;
}

void restoreFocusWindow(HWND h) { store().focus = findWindow(h) || !h ? h : nullptr; }

void notifyDialog(Window& control, UINT code) {
  Window* dialog = findWindow(control.parent);
  if (!dialog || !dialog->dialog || !dialog->object) return;
  sendMessage(dialog->handle, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control.id), static_cast<WORD>(code)),
              reinterpret_cast<LPARAM>(control.handle));
}

std::vector<Window*> groupFrom(Window& control) {
  Window* dialog = findWindow(control.parent);
  if (!dialog) return {&control};
  const std::vector<HWND>& c = dialog->children;
  auto at = std::find(c.begin(), c.end(), control.handle);
  std::vector<Window*> group;
  for (auto it = at; it != c.end(); ++it) {
    Window* w = findWindow(*it);
    if (it != at && w->groupStart) break;
    group.push_back(w);
  }
  return group.empty() ? std::vector<Window*>{&control} : group;
}

std::vector<Window*> groupOf(Window& control) {
  Window* dialog = findWindow(control.parent);
  if (!dialog) return {&control};
  const std::vector<HWND>& c = dialog->children;
  auto first = std::find(c.begin(), c.end(), control.handle);
  if (first == c.end()) return {&control};
  while (first != c.begin() && !findWindow(*first)->groupStart) --first;
  return groupFrom(*findWindow(*first));
}

CString windowText(const Window& w) {
  if (w.kind == ControlKind::kComboDropList)
    return validIndex(w, w.curSel) ? w.items[static_cast<std::size_t>(w.curSel)].text : CString();
  return w.text;
}

}  // namespace host::mfc
