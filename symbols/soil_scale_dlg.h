#pragma once
// The dialog of SOILL (template IDD_SOIL_LINETYPE_SCALE): one edit box for the cultivated-soil
// linetype scale.
#include "host/mfc/afx.h"
#include "host/mfc/dialog.h"
#include "resources/resource_ids.h"

class CSoilLineScaleDlg : public CDialog {
 public:
  enum { IDD = IDD_SOIL_LINETYPE_SCALE };
  CSoilLineScaleDlg(double initialScale, CWnd* pParent = nullptr);

  double m_scale;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};
