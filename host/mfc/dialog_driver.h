#pragma once
// The dialog driver: a running dialog takes the session's input items of kind kDialog whose
// text begins with its template id, one at a time, as a user's actions:
//   set CTRL TEXT        types TEXT into an edit or editable combo box (the rest of the item
//                        after one blank, blanks included); in a drop-down list selects the
//                        entry of that text
//   click CTRL           clicks a button (an auto check box toggles, an auto radio is checked
//                        and the rest of its group cleared), then BN_CLICKED
//   check CTRL 0|1       clicks a check box when it does not show that state
//   radio CTRL           clicks a radio button
//   select CTRL ENTRY    selects an entry (its index, or else its text) of a list or combo
//                        box; in a list of more selections clicks it when it is not selected
//   shiftselect CTRL I   clicks entry I of a list with Shift held down
//   deselect CTRL I      clicks a selected entry of a list of more selections
//   dblclick CTRL [I]    double-clicks a list entry or a button
//   char CTRL CODE       WM_CHAR with the character code to the dialog, the focus on CTRL
//   ok, cancel           the OK button (Enter without one); Cancel (Esc without one)
//   dump                 writes the dialog's state to the transcript
// Each action on a control first gives it the focus, so an edit that had the focus hears
// EN_KILLFOCUS first. An action on a disabled or hidden control is refused with a note and
// the next action applies. When the queue holds no action for the dialog (it is empty, or its
// front is something else) the dialog is cancelled as by Esc, with a note.
#include <functional>

#include "host/mfc/dialog_state.h"

class CDialog;

namespace host::mfc {

// Runs the actions for a dialog until it ends.
void runDialog(CDialog& dialog);

// Called with the dialog's state once it is open and after each of its actions; an empty
// function removes the inspector.
using DialogInspector = std::function<void(const DialogState&)>;
void setDialogInspector(DialogInspector inspector);

// Performs one action ("VERB ARGS", without the id) on a running dialog.
struct Window;
void performDialogAction(Window& dialog, const std::string& action);

}  // namespace host::mfc
