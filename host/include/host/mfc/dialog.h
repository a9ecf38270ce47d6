#pragma once
// Modal dialogs. DoModal finds the template in the current resource handle (see resources.h),
// creates the dialog and its controls, calls OnInitDialog and then runs the dialog actions the
// session has queued for its template id (host/mfc/dialog_driver.h) until EndDialog; it gives
// EndDialog's result, or -1 when the template is not found. m_hWnd is valid while the dialog
// runs; the controls subclassed by DDX_Control are attached for that time. A handler may open
// another dialog (its owner is the running dialog when no parent is given) and may end the
// owner as well.
#include "host/mfc/collections.h"
#include "host/mfc/msgmap.h"
#include "host/mfc/wnd.h"

// GetDefID: the default button's id in the low word, DC_HASDEFID in the high word.
constexpr WORD DC_HASDEFID = 0x534B;

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  // Ends the dialog once the handler that calls it returns; DoModal gives nResult.
  void EndDialog(int nResult);
  // The base shows the members in the controls (UpdateData(FALSE)) and returns TRUE, after
  // which the first control that takes the focus gets it. A failed exchange ends the dialog
  // with -1.
  virtual BOOL OnInitDialog();

  // The focus to a control (an edit's text selected), to the next or previous one.
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  DWORD GetDefID() const;
  void SetDefID(UINT nID);

  UINT m_nIDHelp;
  CWnd* m_pParentWnd;

 protected:
  // The base saves the controls into the members (UpdateData(TRUE)) and ends with IDOK when
  // that succeeds; when it fails the dialog stays open.
  virtual void OnOK();
  virtual void OnCancel();  // ends with IDCANCEL

  DECLARE_MESSAGE_MAP()
};
