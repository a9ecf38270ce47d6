#pragma once
// The dialog of SOILL (template 1017): one edit box for the cultivated-soil linetype scale.
#include "host/mfc/afx.h"
#include "host/mfc/dialog.h"

class CSoilLineScaleDlg : public CDialog {
 public:
  enum { IDD = 1017 };
  CSoilLineScaleDlg(double initialScale, CWnd* pParent = nullptr);

  double m_scale;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};
