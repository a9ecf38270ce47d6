#include <cstring>
#include <utility>

#include "host/mfc/controls.h"
#include "host/mfc/dialog_windows.h"

using host::mfc::findWindow;
using host::mfc::validIndex;
using host::mfc::Window;

namespace {

Window* list(HWND h) {
  Window* w = findWindow(h);
  return w && w->isList() ? w : nullptr;
}

Window* multiple(HWND h) {
  Window* w = list(h);
  return w && w->multipleSelection() ? w : nullptr;
}

host::mfc::ListItem& item(Window& w, int index) { return w.items[static_cast<std::size_t>(index)]; }

}  // namespace

int CListBox::AddString(LPCTSTR lpszItem) {
  Window* w = list(m_hWnd);
  return w ? host::mfc::addItem(*w, CString(lpszItem)) : LB_ERR;
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
  Window* w = list(m_hWnd);
  return w ? host::mfc::insertItem(*w, nIndex, CString(lpszItem)) : LB_ERR;
}

int CListBox::DeleteString(UINT nIndex) {
  Window* w = list(m_hWnd);
  return w ? host::mfc::deleteItem(*w, static_cast<int>(nIndex)) : LB_ERR;
}

void CListBox::ResetContent() {
  if (Window* w = list(m_hWnd)) host::mfc::resetItems(*w);
}

int CListBox::GetCount() const {
  Window* w = list(m_hWnd);
  return w ? static_cast<int>(w->items.size()) : LB_ERR;
}

void CListBox::GetText(int nIndex, CString& rString) const {
  Window* w = list(m_hWnd);
  rString = w && validIndex(*w, nIndex) ? item(*w, nIndex).text : CString();
}

int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
  Window* w = list(m_hWnd);
  if (!w || !validIndex(*w, nIndex) || !lpszBuffer) return LB_ERR;
  const CString& text = item(*w, nIndex).text;
  std::memcpy(lpszBuffer, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
  return text.GetLength();
}

int CListBox::GetTextLen(int nIndex) const {
  Window* w = list(m_hWnd);
  return w && validIndex(*w, nIndex) ? item(*w, nIndex).text.GetLength() : LB_ERR;
}

int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const {
  Window* w = list(m_hWnd);
  return w ? host::mfc::findItem(*w, nStartAfter, CString(lpszItem), false) : LB_ERR;
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  Window* w = list(m_hWnd);
  return w ? host::mfc::findItem(*w, nIndexStart, CString(lpszFind), true) : LB_ERR;
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) {
  Window* w = list(m_hWnd);
  if (!w || w->multipleSelection()) return LB_ERR;
  const int index = host::mfc::findItem(*w, nStartAfter, CString(lpszItem), false);
  if (index == LB_ERR) return LB_ERR;
  return SetCurSel(index);
}

int CListBox::GetCurSel() const {
  Window* w = list(m_hWnd);
  if (!w) return LB_ERR;
  if (w->multipleSelection()) return w->items.empty() ? LB_ERR : w->caret;
  return w->curSel;
}

int CListBox::SetCurSel(int nSelect) {
  Window* w = list(m_hWnd);
  if (!w || w->multipleSelection()) return LB_ERR;
  if (nSelect == -1) {
    w->curSel = -1;
    return LB_ERR;  // as the platform answers a cleared selection
  }
  if (!validIndex(*w, nSelect)) return LB_ERR;
  w->curSel = nSelect;
  w->caret = nSelect;
  return nSelect;
}

int CListBox::GetSel(int nIndex) const {
  Window* w = list(m_hWnd);
  if (!w || !validIndex(*w, nIndex)) return LB_ERR;
  if (w->multipleSelection()) return item(*w, nIndex).selected ? 1 : 0;
  return w->curSel == nIndex ? 1 : 0;
}

int CListBox::SetSel(int nIndex, BOOL bSelect) {
  Window* w = multiple(m_hWnd);
  if (!w) return LB_ERR;
  if (nIndex == -1) {
    for (host::mfc::ListItem& i : w->items) i.selected = bSelect != FALSE;
    return LB_OKAY;
  }
  if (!validIndex(*w, nIndex)) return LB_ERR;
  item(*w, nIndex).selected = bSelect != FALSE;
  return LB_OKAY;
}

int CListBox::GetSelCount() const {
  Window* w = multiple(m_hWnd);
  if (!w) return LB_ERR;
  int n = 0;
  for (const host::mfc::ListItem& i : w->items) n += i.selected ? 1 : 0;
  return n;
}

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const {
  Window* w = multiple(m_hWnd);
  if (!w || !rgIndex) return LB_ERR;
  int n = 0;
  for (int i = 0; i < static_cast<int>(w->items.size()) && n < nMaxItems; ++i)
    if (item(*w, i).selected) rgIndex[n++] = i;
  return n;
}

int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem) {
  Window* w = multiple(m_hWnd);
  if (!w || !validIndex(*w, nFirstItem) || !validIndex(*w, nLastItem)) return LB_ERR;
  if (nFirstItem > nLastItem) std::swap(nFirstItem, nLastItem);
  for (int i = nFirstItem; i <= nLastItem; ++i) item(*w, i).selected = bSelect != FALSE;
  return LB_OKAY;
}

int CListBox::GetCaretIndex() const {
  Window* w = list(m_hWnd);
  if (!w) return LB_ERR;
  if (!w->multipleSelection() && w->curSel >= 0) return w->curSel;
  return w->caret;
}

int CListBox::SetCaretIndex(int nIndex, BOOL /*bScroll*/) {
  Window* w = list(m_hWnd);
  if (!w || !validIndex(*w, nIndex)) return LB_ERR;
  w->caret = nIndex;
  return LB_OKAY;
}

int CListBox::GetAnchorIndex() const {
  Window* w = list(m_hWnd);
  return w ? w->anchor : LB_ERR;
}

void CListBox::SetAnchorIndex(int nIndex) {
  Window* w = list(m_hWnd);
  if (w && validIndex(*w, nIndex)) w->anchor = nIndex;
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  Window* w = list(m_hWnd);
  if (!w || !validIndex(*w, nIndex)) return LB_ERR;
  item(*w, nIndex).data = dwItemData;
  return LB_OKAY;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const {
  Window* w = list(m_hWnd);
  if (!w || !validIndex(*w, nIndex)) return static_cast<DWORD_PTR>(LB_ERR);
  return item(*w, nIndex).data;
}

void CListBox::SetHorizontalExtent(int cxExtent) {
  if (Window* w = list(m_hWnd)) w->horizontalExtent = cxExtent < 0 ? 0 : cxExtent;
}

int CListBox::GetHorizontalExtent() const {
  Window* w = list(m_hWnd);
  return w ? w->horizontalExtent : 0;
}
