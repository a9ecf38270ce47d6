// Buttons, pictures and edits.
#include <algorithm>

#include "host/mfc/controls.h"
#include "host/mfc/dialog_windows.h"

using host::mfc::findWindow;
using host::mfc::Window;

namespace {

Window* button(HWND h) {
  Window* w = findWindow(h);
  return w && w->isButton() ? w : nullptr;
}

Window* edit(HWND h) {
  Window* w = findWindow(h);
  return w && w->isEdit() ? w : nullptr;
}

HBITMAP swapBitmap(Window* w, HBITMAP bitmap) {
  if (!w) return nullptr;
  HBITMAP before = w->bitmap;
  w->bitmap = bitmap;
  return before;
}

}  // namespace

int CButton::GetCheck() const {
  Window* w = button(m_hWnd);
  return w ? w->check : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) {
  Window* w = button(m_hWnd);
  if (!w || !(w->isCheckBox() || w->isRadio())) return;
  w->check = std::clamp(nCheck, BST_UNCHECKED, BST_INDETERMINATE);
}

HBITMAP CButton::SetBitmap(HBITMAP hBitmap) { return swapBitmap(button(m_hWnd), hBitmap); }

HBITMAP CButton::GetBitmap() const {
  Window* w = button(m_hWnd);
  return w ? w->bitmap : nullptr;
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
  Window* w = findWindow(m_hWnd);
  return swapBitmap(w && !w->dialog ? w : nullptr, hBitmap);
}

HBITMAP CStatic::GetBitmap() const {
  Window* w = findWindow(m_hWnd);
  return w ? w->bitmap : nullptr;
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL /*bNoScroll*/) {
  Window* w = edit(m_hWnd);
  if (!w) return;
  const int length = w->text.GetLength();
  if (nStartChar == -1) {  // no selection: the caret stays where the selection began
    w->selEnd = w->selStart;
    return;
  }
  if (nEndChar < 0 || nEndChar > length) nEndChar = length;
  nStartChar = std::clamp(nStartChar, 0, length);
  w->selStart = std::min(nStartChar, nEndChar);
  w->selEnd = std::max(nStartChar, nEndChar);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
  SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), bNoScroll);
}

DWORD CEdit::GetSel() const {
  int start = 0;
  int end = 0;
  GetSel(start, end);
  return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  Window* w = edit(m_hWnd);
  nStartChar = w ? w->selStart : 0;
  nEndChar = w ? w->selEnd : 0;
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL /*bCanUndo*/) {
  Window* w = edit(m_hWnd);
  if (!w) return;
  CString inserted(lpszNewText);
  w->text = w->text.Left(w->selStart) + inserted + w->text.Mid(w->selEnd);
  w->selStart = w->selEnd = w->selStart + inserted.GetLength();
  host::mfc::notifyDialog(*w, EN_CHANGE);
}

void CEdit::LimitText(int nChars) {
  if (Window* w = edit(m_hWnd)) w->limit = std::max(nChars, 0);
}

UINT CEdit::GetLimitText() const {
  Window* w = edit(m_hWnd);
  if (!w) return 0;
  return w->limit > 0 ? static_cast<UINT>(w->limit) : 0x7FFFFFFEu;
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
  Window* w = edit(m_hWnd);
  if (!w) return FALSE;
  if (bReadOnly) w->style |= ES_READONLY;
  else w->style &= ~ES_READONLY;
  return TRUE;
}
