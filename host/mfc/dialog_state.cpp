#include "host/mfc/dialog_state.h"

#include <map>

#include "host/base/session_state.h"
#include "host/mfc/controls_bitmap.h"
#include "host/mfc/dialog_windows.h"

namespace host::mfc {
namespace {

// The last dialog closed with each template id, in this session.
struct ClosedDialogs {
  std::map<UINT, DialogState> byId;
};

std::map<UINT, DialogState>& closedDialogs() { return sessionState().slot<ClosedDialogs>().byId; }

const char* kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kEdit: return "edit";
    case ControlKind::kStatic: return "label";
    case ControlKind::kButton: return "button";
    case ControlKind::kDefButton: return "default button";
    case ControlKind::kCheckBox: return "check box";
    case ControlKind::kAutoCheckBox: return "auto check box";
    case ControlKind::kRadio: return "radio button";
    case ControlKind::kAutoRadio: return "auto radio button";
    case ControlKind::kListBox: return "list box";
    case ControlKind::kComboDropDown: return "combo box";
    case ControlKind::kComboDropList: return "drop-down list";
    case ControlKind::kGroupBox: return "group box";
    case ControlKind::kPicture: return "picture";
  }
  return "control";
}

ControlState controlState(const Window& w) {
  ControlState c;
  c.id = w.id;
  c.kind = w.kind;
  c.text = windowText(w);
  c.check = w.check;
  c.caret = w.caret;
  c.enabled = w.enabled;
  c.visible = w.visible;
  c.focus = focusWindow() == w.handle;
  if (const BitmapObject* b = bitmapObject(w.bitmap)) c.bitmap = b->resourceId;
  for (std::size_t i = 0; i < w.items.size(); ++i) {
    c.items.push_back(w.items[i].text);
    const bool selected = w.multipleSelection() ? w.items[i].selected : static_cast<int>(i) == w.curSel;
    if (selected) c.selected.push_back(static_cast<int>(i));
  }
  return c;
}

}  // namespace

const ControlState* DialogState::control(UINT controlId) const {
  for (const ControlState& c : controls)
    if (c.id == controlId) return &c;
  return nullptr;
}

DialogState snapshot(const Window& dialog, bool running) {
  DialogState s;
  s.id = dialog.id;
  s.caption = dialog.text;
  s.running = running;
  s.result = dialog.result;
  for (HWND h : dialog.children)
    if (const Window* w = findWindow(h)) s.controls.push_back(controlState(*w));
  return s;
}

void recordClosedDialog(DialogState state) {
  const UINT id = state.id;
  closedDialogs()[id] = std::move(state);
}

std::optional<DialogState> lastDialogState(UINT id) {
  const auto& running = runningDialogs();
  for (auto it = running.rbegin(); it != running.rend(); ++it) {
    const Window* w = findWindow(*it);
    if (w && w->id == id) return snapshot(*w, true);
  }
  auto it = closedDialogs().find(id);
  if (it == closedDialogs().end()) return std::nullopt;
  return it->second;
}

std::optional<DialogState> runningDialogState() {
  const auto& running = runningDialogs();
  const Window* w = running.empty() ? nullptr : findWindow(running.back());
  if (!w) return std::nullopt;
  return snapshot(*w, true);
}

void clearDialogStates() { closedDialogs().clear(); }

std::vector<std::string> describeDialog(const DialogState& state) {
  const std::string prefix = "[dialog " + std::to_string(state.id) + "] ";
  std::vector<std::string> lines;
  lines.push_back(prefix + "\"" + state.caption.str() + "\"" +
                  (state.running ? " running" : " closed with " + std::to_string(state.result)));
  for (const ControlState& c : state.controls) {
    std::string line = prefix + "control " + std::to_string(c.id) + ": " + kindName(c.kind) + " \"" +
                       c.text.str() + "\"";
    const bool checkable = c.kind == ControlKind::kCheckBox || c.kind == ControlKind::kAutoCheckBox ||
                           c.kind == ControlKind::kRadio || c.kind == ControlKind::kAutoRadio;
    if (checkable) line += " check " + std::to_string(c.check);
    if (c.kind == ControlKind::kListBox || c.kind == ControlKind::kComboDropDown ||
        c.kind == ControlKind::kComboDropList) {
      line += " entries [";
      for (std::size_t i = 0; i < c.items.size(); ++i) line += (i ? ", \"" : "\"") + c.items[i].str() + "\"";
      line += "] selected [";
      for (std::size_t i = 0; i < c.selected.size(); ++i) line += (i ? "," : "") + std::to_string(c.selected[i]);
      line += "]";
    }
    if (c.bitmap) line += " bitmap " + std::to_string(c.bitmap);
    if (!c.enabled) line += " disabled";
    if (!c.visible) line += " hidden";
    if (c.focus) line += " focus";
    lines.push_back(line);
  }
  return lines;
}

}  // namespace host::mfc
