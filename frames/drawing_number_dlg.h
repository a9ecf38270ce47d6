#pragma once
// The drawing-number settings dialog of QXWTMAKE (template IDD_DRAWING_NUMBER_SETTINGS): the
// four counters, the file-number prefix, the project's numbers and two calibration factors.
#include "host/mfc/afx.h"
#include "host/mfc/dialog.h"
#include "resources/resource_ids.h"

class CDrawingNumberDlg : public CDialog {
 public:
  enum { IDD = IDD_DRAWING_NUMBER_SETTINGS };
  explicit CDrawingNumberDlg(CWnd* pParent = nullptr);

  CString m_strPlanStart;
  CString m_strSectionStart;
  CString m_strColumnStart;
  CString m_strTableStart;
  CString m_strProjectNo;
  CString m_strFixedString;
  CString m_strVersion;
  CString m_strInstrument;
  CString m_strConeFactor;
  CString m_strSleeveFactor;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};
