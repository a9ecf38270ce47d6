#include "host/mfc/dialog_driver.h"

#include <string>

#include "host/base/transcript.h"
#include "host/ed/editor.h"
#include "host/mfc/ddx.h"
#include "host/mfc/dialog.h"
#include "host/mfc/dialog_windows.h"

namespace host::mfc {
namespace {

DialogInspector& inspector() {
  static DialogInspector fn;
  return fn;
}

void inspect(const Window& dialog) {
  if (inspector()) inspector()(snapshot(dialog, true));
}

// Blanks at the end stay: they may belong to a text the action types.
std::string trimLeft(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b);
}

// The next action for the dialog with this id, taken from the queue; false when the queue's
// front is no such action.
bool takeAction(UINT id, std::string& action) {
  host::ed::InputQueue& input = host::ed::editor().input;
  if (input.empty()) return false;
  const host::ed::InputItem& front = input.front();
  if (front.kind != host::ed::InputItem::Kind::kDialog) return false;
  const std::string text = trimLeft(front.text);
  const std::string key = std::to_string(id);
  if (text.compare(0, key.size(), key) != 0 || (text.size() > key.size() && text[key.size()] != ' ' &&
                                                text[key.size()] != '\t'))
    return false;
  action = trimLeft(text.substr(key.size()));
  input.pop();
  return true;
}

}  // namespace

void setDialogInspector(DialogInspector fn) { inspector() = std::move(fn); }

void runDialog(CDialog& dialog) {
  Window* w = findWindow(dialog.m_hWnd);
  if (!w) return;
  inspect(*w);
  while (!w->ended) {
    std::string action;
    if (!takeAction(w->id, action)) {
      host::transcript().note("no action left for dialog " + std::to_string(w->id) + ": cancelled");
      sendMessage(w->handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, CN_COMMAND), 0);
      if (!w->ended) {
        host::transcript().note("dialog " + std::to_string(w->id) + " stayed open on Cancel: closed");
        w->ended = true;
        w->result = IDCANCEL;
      }
      break;
    }
    try {
      performDialogAction(*w, action);
    } catch (const DataExchangeFailure&) {
      // A handler's Fail outside UpdateData: the action ends there, as the platform's
      // message loop swallows it.
    }
    inspect(*w);
  }
}

}  // namespace host::mfc
