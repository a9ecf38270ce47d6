#pragma once
// The cavern symbol's settings (template IDD_CAVERN_SETTINGS): floor elevation and width, and
// either the cavern's height or its roof elevation, in metres; the label's text height.
#include "host/mfc/afx.h"
#include "host/mfc/dialog.h"
#include "resources/resource_ids.h"

class CFkdDlg : public CDialog {
 public:
  enum { IDD = IDD_CAVERN_SETTINGS };
  explicit CFkdDlg(CWnd* pParent = nullptr);

  int m_bAutoElevation;
  double m_dFloorElevation;
  double m_dFloorWidth;
  double m_dRoofElevation;
  double m_dTextHeight;
  double m_dCavernHeight;
  int m_nInputMode;  // 0 the cavern height is given, 1 the roof elevation

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnGiveHeight();
  afx_msg void OnGiveRoof();
  DECLARE_MESSAGE_MAP()

 private:
  void enableModeFields();
  double fieldValue(UINT id) const;
  void refuse(const char* message, UINT id);
};
