#include <cstring>

#include "host/mfc/controls.h"
#include "host/mfc/dialog_windows.h"

using host::mfc::findWindow;
using host::mfc::validIndex;
using host::mfc::Window;

namespace {

Window* combo(HWND h) {
  Window* w = findWindow(h);
  return w && w->isCombo() ? w : nullptr;
}

const CString& entry(const Window& w, int index) { return w.items[static_cast<std::size_t>(index)].text; }

}  // namespace

int CComboBox::AddString(LPCTSTR lpszString) {
  Window* w = combo(m_hWnd);
  return w ? host::mfc::addItem(*w, CString(lpszString)) : CB_ERR;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
  Window* w = combo(m_hWnd);
  return w ? host::mfc::insertItem(*w, nIndex, CString(lpszString)) : CB_ERR;
}

int CComboBox::DeleteString(UINT nIndex) {
  Window* w = combo(m_hWnd);
  return w ? host::mfc::deleteItem(*w, static_cast<int>(nIndex)) : CB_ERR;
}

void CComboBox::ResetContent() {
  Window* w = combo(m_hWnd);
  if (!w) return;
  host::mfc::resetItems(*w);
  w->text.Empty();
}

int CComboBox::GetCount() const {
  Window* w = combo(m_hWnd);
  return w ? static_cast<int>(w->items.size()) : CB_ERR;
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
  Window* w = combo(m_hWnd);
  rString = w && validIndex(*w, nIndex) ? entry(*w, nIndex) : CString();
}

int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
  Window* w = combo(m_hWnd);
  if (!w || !validIndex(*w, nIndex) || !lpszText) return CB_ERR;
  const CString& text = entry(*w, nIndex);
  std::memcpy(lpszText, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
  return text.GetLength();
}

int CComboBox::GetLBTextLen(int nIndex) const {
  Window* w = combo(m_hWnd);
  return w && validIndex(*w, nIndex) ? entry(*w, nIndex).GetLength() : CB_ERR;
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
  Window* w = combo(m_hWnd);
  return w ? host::mfc::findItem(*w, nStartAfter, CString(lpszString), false) : CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  Window* w = combo(m_hWnd);
  return w ? host::mfc::findItem(*w, nIndexStart, CString(lpszFind), true) : CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
  Window* w = combo(m_hWnd);
  if (!w) return CB_ERR;
  const int index = host::mfc::findItem(*w, nStartAfter, CString(lpszString), false);
  return index == CB_ERR ? CB_ERR : SetCurSel(index);
}

int CComboBox::GetCurSel() const {
  Window* w = combo(m_hWnd);
  return w ? w->curSel : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect) {
  Window* w = combo(m_hWnd);
  if (!w) return CB_ERR;
  if (nSelect == -1) {
    w->curSel = -1;
    w->text.Empty();
    return CB_ERR;  // as the platform answers a cleared selection
  }
  if (!validIndex(*w, nSelect)) return CB_ERR;
  w->curSel = nSelect;
  if (w->kind == ControlKind::kComboDropDown) w->text = entry(*w, nSelect);
  return nSelect;
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  Window* w = combo(m_hWnd);
  if (!w || !validIndex(*w, nIndex)) return CB_ERR;
  w->items[static_cast<std::size_t>(nIndex)].data = dwItemData;
  return CB_OKAY;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  Window* w = combo(m_hWnd);
  if (!w || !validIndex(*w, nIndex)) return static_cast<DWORD_PTR>(CB_ERR);
  return w->items[static_cast<std::size_t>(nIndex)].data;
}

BOOL CComboBox::LimitText(int nMaxChars) {
  Window* w = combo(m_hWnd);
  if (!w || w->kind != ControlKind::kComboDropDown) return FALSE;
  w->limit = nMaxChars < 0 ? 0 : nMaxChars;
  return TRUE;
}

void CComboBox::SetHorizontalExtent(UINT nExtent) {
  if (Window* w = combo(m_hWnd)) w->horizontalExtent = static_cast<int>(nExtent);
}

UINT CComboBox::GetHorizontalExtent() const {
  Window* w = combo(m_hWnd);
  return w ? static_cast<UINT>(w->horizontalExtent) : 0;
}
