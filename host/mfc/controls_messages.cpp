// The controls' own processing of messages, and what a user's click or key does to them.
#include <algorithm>
#include <cstring>

#include "host/mfc/controls.h"
#include "host/mfc/dialog_windows.h"
#include "host/mfc/mbcs.h"

namespace host::mfc {
namespace {

// Where the character before byte position pos begins.
int charStartBefore(const CString& text, int pos) {
  std::string_view s(text.GetString(), static_cast<std::size_t>(text.GetLength()));
  std::size_t i = 0;
  std::size_t last = 0;
  while (i < static_cast<std::size_t>(pos)) {
    last = i;
    i += mbcs::charLength(s, i);
  }
  return static_cast<int>(last);
}

LRESULT setText(Window& w, const char* text) {
  CString value(text);
  if (w.kind == ControlKind::kComboDropList) {
    const int index = findItem(w, -1, value, true);
    if (index == LB_ERR) return CB_ERR;
    w.curSel = index;
    return TRUE;
  }
  w.text = value;
  if (w.hasEditText()) w.selStart = w.selEnd = 0;
  if (w.isEdit()) notifyDialog(w, EN_CHANGE);
  return TRUE;
}

LRESULT listMessage(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* list = static_cast<CListBox*>(objectOf(w));
  const int index = static_cast<int>(wParam);
  switch (message) {
    case LB_ADDSTRING: return list->AddString(reinterpret_cast<const char*>(lParam));
    case LB_RESETCONTENT: list->ResetContent(); return 0;
    case LB_SETSEL: return list->SetSel(static_cast<int>(lParam), static_cast<BOOL>(wParam));
    case LB_SETCURSEL: return list->SetCurSel(index);
    case LB_GETSEL: return list->GetSel(index);
    case LB_GETCURSEL: return list->GetCurSel();
    case LB_GETCOUNT: return list->GetCount();
    default: return 0;
  }
}

LRESULT comboMessage(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* combo = static_cast<CComboBox*>(objectOf(w));
  switch (message) {
    case CB_ADDSTRING: return combo->AddString(reinterpret_cast<const char*>(lParam));
    case CB_GETCOUNT: return combo->GetCount();
    case CB_GETCURSEL: return combo->GetCurSel();
    case CB_RESETCONTENT: combo->ResetContent(); return 0;
    case CB_SETCURSEL: return combo->SetCurSel(static_cast<int>(wParam));
    default: return 0;
  }
}

LRESULT editMessage(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* edit = static_cast<CEdit*>(objectOf(w));
  switch (message) {
    case EM_GETSEL: return static_cast<LRESULT>(edit->GetSel());
    case EM_SETSEL: edit->SetSel(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
    case EM_REPLACESEL: edit->ReplaceSel(reinterpret_cast<const char*>(lParam)); return 0;
    case EM_LIMITTEXT: edit->LimitText(static_cast<int>(wParam)); return 0;
    default: return 0;
  }
}

}  // namespace

LRESULT windowDefault(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: return setText(w, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lParam);
      const int max = static_cast<int>(wParam);
      if (!buffer || max <= 0) return 0;
      const CString text = windowText(w);
      const int n = std::min(text.GetLength(), max - 1);
      std::memcpy(buffer, text.GetString(), static_cast<std::size_t>(n));
      buffer[n] = '\0';
      return n;
    }
    case WM_GETTEXTLENGTH: return windowText(w).GetLength();
    case WM_CHAR:
      if (w.dialog) {
        Window* focus = findWindow(focusWindow());
        if (focus && focus->parent == w.handle) return sendMessage(focus->handle, message, wParam, lParam);
      } else if (w.hasEditText()) {
        typeChar(w, static_cast<UINT>(wParam));
      }
      return 0;
    case WM_CLOSE:
      if (w.dialog) sendMessage(w.handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
      return 0;
    case BM_GETCHECK: return w.isButton() ? w.check : 0;
    case BM_SETCHECK:
      if (w.isButton()) static_cast<CButton*>(objectOf(w))->SetCheck(static_cast<int>(wParam));
      return 0;
    case BM_CLICK:
      if (w.isButton()) clickButton(w);
      return 0;
    default: break;
  }
  if (w.isList()) return listMessage(w, message, wParam, lParam);
  if (w.isCombo()) return comboMessage(w, message, wParam, lParam);
  if (w.isEdit()) return editMessage(w, message, wParam, lParam);
  return 0;
}

void clickButton(Window& button) {
  if (button.kind == ControlKind::kAutoCheckBox) {
    button.check = button.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  } else if (button.kind == ControlKind::kAutoRadio) {
    for (Window* other : groupOf(button))
      if (other->isRadio()) other->check = BST_UNCHECKED;
    button.check = BST_CHECKED;
  }
  notifyDialog(button, BN_CLICKED);
}

void typeChar(Window& w, UINT code) {
  if (w.isEdit() && (w.style & ES_READONLY)) return;
  if (code == 8) {  // backspace
    if (w.selStart == w.selEnd) {
      if (w.selStart == 0) return;
      w.selStart = charStartBefore(w.text, w.selStart);
    }
  } else if (code < 0x20 || code == 0x7F) {
    return;  // Enter, Esc, Tab and the other control keys are no text
  }
  CString typed;
  if (code > 0xFF) {
    typed += static_cast<char>((code >> 8) & 0xFF);
    typed += static_cast<char>(code & 0xFF);
  } else if (code != 8) {
    typed += static_cast<char>(code);
  }
  const int kept = w.text.GetLength() - (w.selEnd - w.selStart);
  if (w.limit > 0 && kept + typed.GetLength() > w.limit) return;
  w.text = w.text.Left(w.selStart) + typed + w.text.Mid(w.selEnd);
  w.selStart = w.selEnd = w.selStart + typed.GetLength();
  if (w.isEdit()) notifyDialog(w, EN_CHANGE);
  else notifyDialog(w, CBN_EDITCHANGE);
}

}  // namespace host::mfc
