#pragma once
// What a dialog shows: a snapshot of the running dialog, or of the last one closed with a
// template id, for tests and for the console's "dump" action.
#include <optional>
#include <string>
#include <vector>

#include "host/mfc/collections.h"
#include "host/mfc/cstring.h"
#include "host/mfc/resources.h"

namespace host::mfc {

struct ControlState {
  UINT id = 0;
  ControlKind kind = ControlKind::kStatic;
  CString text;  // as GetWindowText gives it
  int check = 0;
  std::vector<CString> items;  // list and combo box entries
  std::vector<int> selected;   // selected entries, ascending
  int caret = 0;
  bool enabled = true;
  bool visible = true;
  bool focus = false;
  UINT bitmap = 0;  // resource id of the bitmap shown, 0 for none
};

struct DialogState {
  UINT id = 0;
  CString caption;
  bool running = false;
  INT_PTR result = 0;  // EndDialog's result once closed
  std::vector<ControlState> controls;  // in template order

  // The control with this id, or null.
  const ControlState* control(UINT controlId) const;
};

// The innermost running dialog with this template id, else the last one closed; none when no
// such dialog has run.
std::optional<DialogState> lastDialogState(UINT id);
// The innermost running dialog.
std::optional<DialogState> runningDialogState();
void clearDialogStates();

// Lines that describe the dialog, one per control: "[dialog N] control M: edit "80" focus".
std::vector<std::string> describeDialog(const DialogState& state);

struct Window;
DialogState snapshot(const Window& dialog, bool running);
void recordClosedDialog(DialogState state);

}  // namespace host::mfc
