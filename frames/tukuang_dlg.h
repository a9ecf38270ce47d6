#pragma once
// The frame-parameter dialog (template IDD_FRAME_PARAMETERS): sheet size, lengthening, margins, line widths,
// the title-bar drawing and the corner label.
#include "host/mfc/afx.h"
#include "host/mfc/controls.h"
#include "host/mfc/dialog.h"
#include "resources/resource_ids.h"

constexpr int kEditTitleBarResult = 42857;  // DoModal's answer when the title bar is to be edited

class CTukuangDlg : public CDialog {
 public:
  enum { IDD = IDD_FRAME_PARAMETERS };
  explicit CTukuangDlg(CWnd* pParent = nullptr);

  int m_bAllowAutoTK;
  int m_bCloseOwner;
  CStatic m_picCornerLabel;
  CComboBox m_cbTitleBar;
  CButton m_btnSpecified;
  CButton m_btnStepFirst;
  float m_fA;
  float m_fB;
  float m_fC;
  float m_fL;
  float m_fJcValue;
  float m_fFgxk;
  float m_fTbxk;
  float m_fTkxk;
  BOOL m_bTbl;
  BOOL m_bJbl;
  BOOL m_bHql;
  int m_nTf;
  int m_nJc;
  CString m_strTbl;
  BOOL m_bAutoTK;
  int m_nJBLPos;
  CBitmap m_bmpCornerLabel;

  static float standardLength(int sheet);
  double stepExtraLength() const;
  void enableStepControls(BOOL on);
  static CString defaultTitleBarName(int sheet);
  static double readDwgSize(const CString& name, double& width);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnSheetCustom();
  afx_msg void OnSheetA0();
  afx_msg void OnSheetA1();
  afx_msg void OnSheetA2();
  afx_msg void OnSheetA3Landscape();
  afx_msg void OnSheetA3Portrait();
  afx_msg void OnSheetA4Landscape();
  afx_msg void OnSheetA4Portrait();
  afx_msg void OnTitleBarCheck();
  afx_msg void OnStepL8();
  afx_msg void OnStepL4();
  afx_msg void OnStepL2();
  afx_msg void OnStepL();
  afx_msg void OnStepSpecified();
  afx_msg void OnKillFocusStepValue();
  afx_msg void OnAutoFrameCheck();
  afx_msg void OnCountersignCheck();
  afx_msg void OnSelchangeCornerPos();
  afx_msg void OnEditTitleBar();
  DECLARE_MESSAGE_MAP()

 private:
  struct SheetPreset {
    int sheet;  // a standard sheet: its size comes from the sheet table
    float a, c, fgxk, tbxk, tkxk;
    bool steps;  // the sheet can be lengthened
  };
  void applySheet(const SheetPreset& preset);
  void applyStep(float extra);
  void enable(UINT id, BOOL on);
};
