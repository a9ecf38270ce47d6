#pragma once
// A window object: a thin wrapper around a window handle. The state of a dialog and of its
// controls lives with the handle (host/mfc/dialog_windows.h); the object only names it, so a
// temporary object from GetDlgItem and a member subclassed by DDX_Control see the same control.
// Handles of other windows (the main window, the desktop's top windows) get the operations of
// host/win where it has them.
#include "host/mfc/collections.h"
#include "host/mfc/cstring.h"
#include "host/mfc/msgmap.h"
#include "host/win/wintypes.h"

class CDataExchange;

namespace host::mfc {
// Sends a message to a window: WM_COMMAND goes through the message map of the dialog, other
// messages to the window's map entry or its own processing. 0 for a window that is not there.
LRESULT sendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace host::mfc

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }
  // The object of a handle: the permanent one (a dialog, a subclassed control) or a temporary
  // that lives as long as the window. Null for a null handle.
  static CWnd* FromHandle(HWND hWnd);
  static CWnd* FromHandlePermanent(HWND hWnd);
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND Detach();

  // Children of a dialog by id; null when there is none.
  CWnd* GetDlgItem(int nID) const;
  void GetDlgItem(int nID, HWND* phWnd) const;
  int GetDlgCtrlID() const;

  void SetWindowText(LPCTSTR lpszString);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;

  // TRUE when the window was disabled before.
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  // TRUE when the window was visible before.
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  // The window that had the focus, or null.
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* GetParent() const;
  CWnd* GetOwner() const;

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Buttons of a dialog by id.
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);
  int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
  int GetDlgItemText(int nID, CString& rString) const;
  void SetDlgItemText(int nID, LPCTSTR lpszString);
  // Leading blanks, a minus when signed, then digits up to the first other character;
  // *lpTrans is FALSE (and the result 0) without digits or when the value does not fit.
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);

  // Data exchange between the controls and the members: FALSE when a field is refused.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // Nothing is drawn in a session.
  void UpdateWindow() {}
  void Invalidate(BOOL = TRUE) {}
  void SetRedraw(BOOL = TRUE) {}
  void CenterWindow(CWnd* = nullptr) {}

  // WM_COMMAND: a notification of a control, a command, or a click on a button.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual void DoDataExchange(CDataExchange* pDX);

 protected:
  // A message: its map entry when the class has one, else DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The window's own processing of the message being handled: a character typed into a dialog
  // goes to the edit (or editable combo box) that has the focus.
  LRESULT Default();
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

 private:
  friend LRESULT host::mfc::sendMessage(HWND, UINT, WPARAM, LPARAM);
};

CWnd* AfxGetMainWnd();

// The operations by handle that module code reaches for.
BOOL EndDialog(HWND hDlg, INT_PTR nResult);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsWindowEnabled(HWND hWnd);
HWND SetFocus(HWND hWnd);
HWND GetFocus();
HWND GetDlgItem(HWND hDlg, int nID);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
