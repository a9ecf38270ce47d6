#pragma once
// The controls of a dialog. Each class only names a control's handle (no state of its own),
// so a temporary from GetDlgItem cast to the control's class and a subclassed member behave
// alike. Called on an object without a window, the operations do nothing and answer the
// control's error value.
#include "host/mfc/wnd.h"

constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;
constexpr int LB_ERRSPACE = -2;
constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;

class CButton : public CWnd {
 public:
  int GetCheck() const;  // push buttons: BST_UNCHECKED
  void SetCheck(int nCheck);
  HBITMAP SetBitmap(HBITMAP hBitmap);  // the bitmap shown before
  HBITMAP GetBitmap() const;
};

class CStatic : public CWnd {
 public:
  HBITMAP SetBitmap(HBITMAP hBitmap);  // the bitmap shown before
  HBITMAP GetBitmap() const;
};

// Edit texts are GB bytes; positions and limits count bytes.
class CEdit : public CWnd {
 public:
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);  // -1 end: to the end
  void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);             // MAKELONG(start, end)
  DWORD GetSel() const;
  void GetSel(int& nStartChar, int& nEndChar) const;
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
  // The most the user may type (0: no limit); texts set by the program are not cut.
  void LimitText(int nChars = 0);
  void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
  UINT GetLimitText() const;
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
};

// A list box; with LBS_SORT AddString keeps the entries in order (letter case aside).
// Searches ignore letter case. GetCurSel, SetCurSel and SelectString are for lists of one
// selection; GetSel, SetSel, GetSelCount, GetSelItems and SelItemRange for lists of more.
class CListBox : public CWnd {
 public:
  int AddString(LPCTSTR lpszItem);
  int InsertString(int nIndex, LPCTSTR lpszItem);  // -1 appends
  int DeleteString(UINT nIndex);                   // entries left
  void ResetContent();
  int GetCount() const;
  void GetText(int nIndex, CString& rString) const;  // empty for an index that is not there
  int GetText(int nIndex, LPTSTR lpszBuffer) const;
  int GetTextLen(int nIndex) const;
  // Entries after nStartAfter, round to the start again (-1: from the first): the first that
  // begins with the text (an empty text begins none), or equals it.
  int FindString(int nStartAfter, LPCTSTR lpszItem) const;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
  int SelectString(int nStartAfter, LPCTSTR lpszItem);
  int GetCurSel() const;  // lists of more selections: the caret entry
  int SetCurSel(int nSelect);  // -1 clears
  int GetSel(int nIndex) const;  // positive when selected
  int SetSel(int nIndex, BOOL bSelect = TRUE);  // -1: every entry
  int GetSelCount() const;
  int GetSelItems(int nMaxItems, int* rgIndex) const;
  int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);
  int GetCaretIndex() const;
  int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);
  int GetAnchorIndex() const;
  void SetAnchorIndex(int nIndex);
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  DWORD_PTR GetItemData(int nIndex) const;
  int GetTopIndex() const { return 0; }
  int SetTopIndex(int) { return LB_OKAY; }
  void SetHorizontalExtent(int cxExtent);
  int GetHorizontalExtent() const;
};

// A combo box. An editable one (drop-down) has free text; a drop-down list shows its selected
// entry, and SetWindowText only selects an entry of that text.
class CComboBox : public CWnd {
 public:
  int AddString(LPCTSTR lpszString);
  int InsertString(int nIndex, LPCTSTR lpszString);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const;
  void GetLBText(int nIndex, CString& rString) const;
  int GetLBText(int nIndex, LPTSTR lpszText) const;
  int GetLBTextLen(int nIndex) const;
  int FindString(int nStartAfter, LPCTSTR lpszString) const;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
  int SelectString(int nStartAfter, LPCTSTR lpszString);
  int GetCurSel() const;
  int SetCurSel(int nSelect);  // the edit shows the entry; -1 clears both
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  DWORD_PTR GetItemData(int nIndex) const;
  BOOL LimitText(int nMaxChars);
  void ShowDropDown(BOOL = TRUE) {}
  BOOL GetDroppedState() const { return FALSE; }
  void SetHorizontalExtent(UINT nExtent);
  UINT GetHorizontalExtent() const;
};
