#pragma once
// The windows of the running dialogs: each dialog and each of its controls has a handle and
// the state a user would see (text, check, entries, selection, enabled, visible). Window
// objects (CWnd and the control classes) name a handle and work on this state. Host-internal.
#include <memory>
#include <vector>

#include "host/mfc/collections.h"
#include "host/mfc/cstring.h"
#include "host/mfc/resources.h"
#include "host/win/wintypes.h"

class CWnd;

namespace host::mfc {

struct ListItem {
  CString text;
  DWORD_PTR data = 0;
  bool selected = false;  // lists with more than one selection
};

struct Window {
  HWND handle = nullptr;
  HWND parent = nullptr;  // a control's dialog; a dialog's owner
  UINT id = 0;            // control id, or the dialog's template id
  bool dialog = false;
  ControlKind kind = ControlKind::kStatic;
  DWORD style = 0;
  CString text;  // caption, edit text, editable combo box text
  bool enabled = true;
  bool visible = true;
  bool groupStart = false;
  int check = 0;
  // Lists and combo boxes.
  std::vector<ListItem> items;
  int curSel = -1;  // one selection (lists of one selection, combo boxes)
  int caret = 0;
  int anchor = -1;  // start of a Shift range in lists of extended selection
  int horizontalExtent = 0;
  // Edits and editable combo boxes.
  int limit = 0;  // 0: no limit
  int selStart = 0;
  int selEnd = 0;
  // Buttons and pictures.
  HBITMAP bitmap = nullptr;
  HBITMAP ownBitmap = nullptr;  // loaded from the template, freed with the window
  // Objects: the permanent one, or a temporary made for GetDlgItem.
  CWnd* object = nullptr;
  std::unique_ptr<CWnd> temporary;
  // Dialogs.
  std::vector<HWND> children;  // in template order
  UINT defId = 0;
  HINSTANCE module = nullptr;  // where the template came from
  bool ended = false;
  INT_PTR result = 0;
  int lockout = 0;  // notifications of the controls are not dispatched (data exchange runs)

  bool isList() const { return kind == ControlKind::kListBox; }
  bool isCombo() const { return kind == ControlKind::kComboDropDown || kind == ControlKind::kComboDropList; }
  bool isEdit() const { return kind == ControlKind::kEdit; }
  bool isButton() const;  // push, check or radio
  bool isCheckBox() const { return kind == ControlKind::kCheckBox || kind == ControlKind::kAutoCheckBox; }
  bool isRadio() const { return kind == ControlKind::kRadio || kind == ControlKind::kAutoRadio; }
  bool multipleSelection() const { return isList() && (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)); }
  bool extendedSelection() const { return isList() && (style & LBS_EXTENDEDSEL); }
  bool sorted() const;
  bool takesFocus() const;  // edits, buttons, lists and combo boxes
  bool hasEditText() const { return isEdit() || kind == ControlKind::kComboDropDown; }
};

// The dialogs running, the innermost last.
std::vector<HWND>& runningDialogs();

// Creates a window; a control joins its parent dialog's children. Returns its handle.
HWND createWindow(Window w);
// Destroys a window and its children: their objects lose their handle, temporaries go.
void destroyWindow(HWND h);
Window* findWindow(HWND h);
// The control of a dialog with this id (the first of them), or null.
Window* findChild(HWND dialog, UINT id);
// The dialog of a control, or the window itself when it is a dialog.
Window* dialogOf(Window& w);

// The object of a window: permanent, or a temporary of the control's class.
CWnd* objectOf(Window& w);
void attachObject(Window& w, CWnd* object);
void detachObject(HWND h, const CWnd* object);

// The focus: the window that has it, or null. Moving it tells the dialog: EN_KILLFOCUS for
// an edit that loses it (CBN_KILLFOCUS, LBN_KILLFOCUS, BN_KILLFOCUS as those controls send
// them), then the matching SETFOCUS notification of the control that gets it.
HWND focusWindow();
void setFocusWindow(HWND h);
// Without notifications: a dialog closing gives the focus back to where it was.
void restoreFocusWindow(HWND h);

// WM_COMMAND with the control's id and the code to its dialog, unless the dialog is locked
// out (during data exchange) or closed.
void notifyDialog(Window& control, UINT code);

// The controls of the group of a control, in template order; the controls from this one to the
// next that starts a group.
std::vector<Window*> groupOf(Window& control);
std::vector<Window*> groupFrom(Window& control);

// The current text of a control as GetWindowText gives it.
CString windowText(const Window& w);

// A window's own processing of a message (text, check, selection and entry messages of the
// controls; a character typed into a dialog goes to the control with the focus).
LRESULT windowDefault(Window& w, UINT message, WPARAM wParam, LPARAM lParam);
// What a user's click does to a button before the dialog hears of it: an auto check box
// toggles, an auto radio is checked and the other radios of its group cleared. Then BN_CLICKED.
void clickButton(Window& button);
// A character typed into an edit or an editable combo box: it replaces the selection (within
// the limit); backspace removes the selection or the character before the caret.
void typeChar(Window& w, UINT code);

// Entries: sorted insertion (LBS_SORT, CBS_SORT), case-insensitive search as the platform's
// lists search.
int addItem(Window& w, const CString& text);
int insertItem(Window& w, int index, const CString& text);  // -1 appends; LB_ERR past the end
int deleteItem(Window& w, int index);                       // entries left, or LB_ERR
void resetItems(Window& w);
// First entry after start (wrapping round) that begins with text, or equals it when exact.
int findItem(const Window& w, int start, const CString& text, bool exact);
bool validIndex(const Window& w, int index);

}  // namespace host::mfc
