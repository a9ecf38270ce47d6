#pragma once
// The elevation symbol's dialog (template IDD_ELEVATION_SYMBOL): how the elevation is given,
// the label's prefix and the symbol's sizes. The values are single-precision.
#include "host/mfc/afx.h"
#include "host/mfc/dialog.h"
#include "resources/resource_ids.h"

class CGcbzDlg : public CDialog {
 public:
  enum { IDD = IDD_ELEVATION_SYMBOL };
  explicit CGcbzDlg(CWnd* pParent = nullptr);

  float m_fBaseLength;
  CString m_strPrefix;
  float m_fAbsolute;
  float m_fRelative;
  int m_nMode;  // 0 automatic, 1 relative to the ±0.000 level, 2 absolute
  float m_fSymbolHeight;
  float m_fTextHeight;
  float m_fSymbolLength;
  int m_bFill;
  float m_fZeroElevation;
  int m_bReferenceFound;  // the drawing has its scale and elevation reference

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnModeAuto();
  afx_msg void OnModeRelative();
  afx_msg void OnModeAbsolute();
  DECLARE_MESSAGE_MAP()

 private:
  void setMode(int mode);
  void enableModeFields();
  double fieldValue(UINT id) const;
  bool refuseBelow(UINT id, double limit, const char* message);
};
