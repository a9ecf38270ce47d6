#include "frames/tukuang_dlg.h"

#include <memory>

#include "frames/frame_data.h"
#include "frames/standard_sheets.h"
#include "host/db/database.h"
#include "host/base/cmdline.h"
#include "host/ed/findfile.h"
#include "host/suite/suite.h"
#include "host/win/filesearch.h"
#include "toolkit/hoststrings.h"
#include "toolkit/ini_values.h"
#include "toolkit/install_folder.h"
#include "toolkit/module_state.h"

namespace {
// The control groups of the dialog.
constexpr UINT kSheetRadios[] = {IDC_SHEET_A0,           IDC_SHEET_A1,           IDC_SHEET_A2,
                                 IDC_SHEET_A3_LANDSCAPE, IDC_SHEET_A3_UPRIGHT,   IDC_SHEET_A4_LANDSCAPE,
                                 IDC_SHEET_A4_UPRIGHT,   IDC_SHEET_CUSTOM};
constexpr UINT kStepRadios[] = {IDC_STEP_L8, IDC_STEP_L4,    IDC_STEP_L2,
                                IDC_STEP_L,  IDC_STEP_GIVEN, IDC_STEP_AUTO};
constexpr UINT kCornerBitmaps[] = {IDB_CORNER_LABEL_BOTTOM, IDB_CORNER_LABEL_MIDDLE,
                                   IDB_CORNER_LABEL_TOP};

void iniWrite(const char* section, const char* key, const CString& value) {
  writeDrawIni(section, key, value);
}

CString fmt(const char* format, double v) {
  CString s;
  s.Format(format, v);
  return s;
}

CString fmtInt(int v) {
  CString s;
  s.Format("%d", v);
  return s;
}
}  // namespace

BEGIN_MESSAGE_MAP(CTukuangDlg, CDialog)
ON_BN_CLICKED(IDC_SHEET_CUSTOM, &CTukuangDlg::OnSheetCustom)
ON_BN_CLICKED(IDC_SHEET_A0, &CTukuangDlg::OnSheetA0)
ON_BN_CLICKED(IDC_SHEET_A1, &CTukuangDlg::OnSheetA1)
ON_BN_CLICKED(IDC_SHEET_A2, &CTukuangDlg::OnSheetA2)
ON_BN_CLICKED(IDC_SHEET_A3_LANDSCAPE, &CTukuangDlg::OnSheetA3Landscape)
ON_BN_CLICKED(IDC_SHEET_A4_LANDSCAPE, &CTukuangDlg::OnSheetA4Landscape)
ON_BN_CLICKED(IDC_SHEET_A4_UPRIGHT, &CTukuangDlg::OnSheetA4Portrait)
ON_BN_CLICKED(IDC_TITLE_BAR_CHECK, &CTukuangDlg::OnTitleBarCheck)
ON_BN_CLICKED(IDC_STEP_L8, &CTukuangDlg::OnStepL8)
ON_BN_CLICKED(IDC_STEP_L4, &CTukuangDlg::OnStepL4)
ON_BN_CLICKED(IDC_STEP_L2, &CTukuangDlg::OnStepL2)
ON_BN_CLICKED(IDC_STEP_L, &CTukuangDlg::OnStepL)
ON_BN_CLICKED(IDC_STEP_GIVEN, &CTukuangDlg::OnStepSpecified)
ON_EN_KILLFOCUS(IDC_STEP_VALUE, &CTukuangDlg::OnKillFocusStepValue)
ON_BN_CLICKED(IDC_SHEET_A3_UPRIGHT, &CTukuangDlg::OnSheetA3Portrait)
ON_BN_CLICKED(IDC_AUTO_FRAME, &CTukuangDlg::OnAutoFrameCheck)
ON_BN_CLICKED(IDC_CORNER_LABEL_CHECK, &CTukuangDlg::OnCountersignCheck)
ON_CBN_SELCHANGE(IDC_CORNER_LABEL_POS, &CTukuangDlg::OnSelchangeCornerPos)
ON_BN_CLICKED(IDC_EDIT_TITLE_BAR, &CTukuangDlg::OnEditTitleBar)
END_MESSAGE_MAP()

CTukuangDlg::CTukuangDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_bAllowAutoTK(0),
      m_bCloseOwner(1),
      m_fA(25),
      m_fB(420),
      m_fC(10),
      m_fL(594),
      m_fJcValue(0),
      m_fFgxk(0.35f),
      m_fTbxk(0.7f),
      m_fTkxk(1.0f),
      m_bTbl(1),
      m_bJbl(1),
      m_bHql(0),
      m_nTf(2),
      m_nJc(-1),
      m_bAutoTK(0),
      m_nJBLPos(0) {}

void CTukuangDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CORNER_LABEL_PICTURE, m_picCornerLabel);
  DDX_Control(pDX, IDC_TITLE_BAR_COMBO, m_cbTitleBar);
  DDX_Control(pDX, IDC_STEP_GIVEN, m_btnSpecified);
  DDX_Control(pDX, IDC_STEP_L8, m_btnStepFirst);
  DDX_Text(pDX, IDC_EDIT_A, m_fA);
  DDX_Text(pDX, IDC_EDIT_B, m_fB);
  DDX_Text(pDX, IDC_EDIT_C, m_fC);
  DDX_Text(pDX, IDC_EDIT_L, m_fL);
  DDX_Text(pDX, IDC_STEP_VALUE, m_fJcValue);
  DDX_Text(pDX, IDC_DIVIDING_LINE_WIDTH, m_fFgxk);
  DDX_Text(pDX, IDC_TITLE_BAR_LINE_WIDTH, m_fTbxk);
  DDX_Text(pDX, IDC_FRAME_LINE_WIDTH, m_fTkxk);
  DDX_Check(pDX, IDC_TITLE_BAR_CHECK, m_bTbl);
  DDX_Check(pDX, IDC_CORNER_LABEL_CHECK, m_bJbl);
  DDX_Radio(pDX, IDC_SHEET_A0, m_nTf);
  DDX_Radio(pDX, IDC_STEP_L8, m_nJc);
  DDX_CBString(pDX, IDC_TITLE_BAR_COMBO, m_strTbl);
  DDX_Check(pDX, IDC_AUTO_FRAME, m_bAutoTK);
  DDX_CBIndex(pDX, IDC_CORNER_LABEL_POS, m_nJBLPos);
}

float CTukuangDlg::standardLength(int sheet) { return standardSheetLength(sheet); }

double CTukuangDlg::stepExtraLength() const {
  double s = standardLength(m_nTf);
  switch (m_nJc) {
    case 0: return s / 8;
    case 1: return s / 4;
    case 2: return s / 2;
    case 3: return s;
    case 4: return m_fJcValue;
    default: return 0;
  }
}

void CTukuangDlg::enable(UINT id, BOOL on) {
  if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

void CTukuangDlg::enableStepControls(BOOL on) {
  for (UINT id : {IDC_STEP_L8, IDC_STEP_L4, IDC_STEP_L2, IDC_STEP_L, IDC_STEP_GIVEN, IDC_STEP_VALUE, IDC_STEP_UNIT, IDC_STEP_AUTO})
    enable(id, on);
}

CString CTukuangDlg::defaultTitleBarName(int sheet) {
  if (!g_RunVer4) return CString();
  return (sheet == 0 || sheet == 1) ? CString("tk_dl_1") : CString("tk_dl_2");
}

double CTukuangDlg::readDwgSize(const CString& name, double& width) {
  CString file = name + ".dwg";
  char found[MAX_PATH];
  if (acedFindFile(toHostString(file), found) == RTERROR) {
    acutPrintf("\n error:%s找不到。", (const char*)file);
    return -1;
  }
  auto side = std::make_unique<AcDbDatabase>(false, true);
  if (side->readDwgFile(toHostChars(found), _SH_DENYWR) != Acad::eOk) {
    acutPrintf("\n error:%s找不到。", (const char*)name);
    return -1;
  }
  width = side->extmax().x - side->extmin().x;
  return side->extmax().y - side->extmin().y;
}

void CTukuangDlg::applySheet(const SheetPreset& p) {
  UpdateData(TRUE);
  m_nTf = p.sheet;
  m_fB = kStandardSheets[p.sheet].b;
  m_fL = kStandardSheets[p.sheet].L;
  m_fA = p.a;
  m_fC = p.c;
  m_fFgxk = p.fgxk;
  m_fTbxk = p.tbxk;
  m_fTkxk = p.tkxk;
  if (p.steps) {
    m_fL += static_cast<float>(stepExtraLength());
    enableStepControls(TRUE);
  } else {
    m_nJc = -1;
    m_fJcValue = 0;
    enableStepControls(FALSE);
  }
  CString name = defaultTitleBarName(m_nTf);
  if (!name.IsEmpty()) m_strTbl = name;
  UpdateData(FALSE);
  enable(IDC_TITLE_BAR_CHECK, TRUE);
  enable(IDC_CORNER_LABEL_CHECK, TRUE);
}

void CTukuangDlg::OnSheetA0() { applySheet({0, 25, 10, 0.35f, 0.7f, 1.4f, true}); }
void CTukuangDlg::OnSheetA1() { applySheet({1, 25, 10, 0.35f, 0.7f, 1.4f, true}); }
void CTukuangDlg::OnSheetA2() { applySheet({2, 25, 10, 0.35f, 0.7f, 1.0f, true}); }
void CTukuangDlg::OnSheetA3Landscape() { applySheet({3, 25, 5, 0.35f, 0.7f, 1.0f, true}); }
void CTukuangDlg::OnSheetA3Portrait() { applySheet({4, 25, 5, 0.35f, 0.7f, 1.0f, true}); }
void CTukuangDlg::OnSheetA4Landscape() { applySheet({5, 25, 5, 0.35f, 0.7f, 1.0f, false}); }
void CTukuangDlg::OnSheetA4Portrait() { applySheet({6, 25, 5, 0.35f, 0.7f, 1.0f, false}); }

void CTukuangDlg::OnSheetCustom() {
  UpdateData(TRUE);
  enable(IDC_TITLE_BAR_CHECK, m_bTbl);
  enable(IDC_CORNER_LABEL_CHECK, m_bJbl);
  m_nJc = -1;
  m_fJcValue = 0;
  for (UINT id : {IDC_EDIT_A, IDC_EDIT_B, IDC_EDIT_C, IDC_EDIT_L}) enable(id, TRUE);
  enableStepControls(FALSE);
}

void CTukuangDlg::applyStep(float extra) {
  UpdateData(TRUE);
  m_fL = standardLength(m_nTf) + extra;
  UpdateData(FALSE);
}

void CTukuangDlg::OnStepL8() { applyStep(standardLength(m_nTf) / 8); }
void CTukuangDlg::OnStepL4() { applyStep(standardLength(m_nTf) / 4); }
void CTukuangDlg::OnStepL2() { applyStep(standardLength(m_nTf) / 2); }
void CTukuangDlg::OnStepL() { applyStep(standardLength(m_nTf)); }
void CTukuangDlg::OnStepSpecified() { applyStep(0); }

void CTukuangDlg::OnKillFocusStepValue() {
  UpdateData(TRUE);
  if (m_nJc == 4) m_fL = standardLength(m_nTf) + m_fJcValue;
  UpdateData(FALSE);
}

void CTukuangDlg::OnTitleBarCheck() {
  UpdateData(TRUE);
  enable(IDC_TITLE_BAR_COMBO, m_bTbl);
  enable(IDC_EDIT_TITLE_BAR, m_bTbl);
}

void CTukuangDlg::OnCountersignCheck() {
  UpdateData(TRUE);
  enable(IDC_CORNER_LABEL_POS, m_bJbl);
}

void CTukuangDlg::OnSelchangeCornerPos() {
  UpdateData(TRUE);
  if (m_nJBLPos >= 0 && m_nJBLPos <= 2) {
    m_bmpCornerLabel.DeleteObject();
    m_bmpCornerLabel.LoadBitmap(kCornerBitmaps[m_nJBLPos]);
    m_picCornerLabel.SetBitmap(m_bmpCornerLabel);
  }
  UpdateData(FALSE);
}

void CTukuangDlg::OnAutoFrameCheck() {
  UpdateData(TRUE);
  if (m_bAutoTK) {
    m_nTf = 7;
    m_nJc = -1;
    m_fJcValue = 0;
    for (UINT id : kSheetRadios) enable(id, FALSE);
    for (UINT id : kStepRadios) enable(id, FALSE);
    for (UINT id : {IDC_STEP_VALUE, IDC_STEP_UNIT, IDC_EDIT_L, IDC_EDIT_B}) enable(id, FALSE);
    for (UINT id : {IDC_TITLE_BAR_CHECK, IDC_TITLE_BAR_COMBO, IDC_CORNER_LABEL_CHECK}) enable(id, TRUE);
  } else {
    for (UINT id : kSheetRadios) enable(id, TRUE);
    enable(IDC_EDIT_L, TRUE);
    enable(IDC_EDIT_B, TRUE);
  }
  UpdateData(FALSE);
}

void CTukuangDlg::OnEditTitleBar() {
  UpdateData(TRUE);
  if (m_strTbl.IsEmpty()) return;
  iniWrite("TUKUANG_DATA", "BTLBLOCK", m_strTbl);
  EndDialog(kEditTitleBarResult);
  if (m_bCloseOwner) {
    if (auto* owner = dynamic_cast<CDialog*>(GetOwner())) owner->EndDialog(kEditTitleBarResult);
  }
}

BOOL CTukuangDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (UINT id : {IDC_EDIT_L, IDC_EDIT_A, IDC_EDIT_B, IDC_EDIT_C}) enable(id, TRUE);
  enable(IDC_EDIT_TITLE_BAR, m_bTbl);
  if (m_nTf == 5 || m_nTf == 6 || m_nTf == 7) {
    enableStepControls(FALSE);
    m_nJc = -1;
  }
  if (m_nJc == 4) m_fJcValue = m_fL - standardLength(m_nTf);

  CString folder;
  if (GetInstallFolder(folder)) {
    CString pattern = folder + "\\Support\\Block\\tk*.dwg";
    WIN32_FIND_DATA data;
    HANDLE find = FindFirstFile(pattern, &data);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        CString name(data.cFileName);
        name = name.Left(name.GetLength() - 4);
        if (name.Compare("tkgkjt") != 0) m_cbTitleBar.AddString(name);
      } while (FindNextFile(find, &data));
      FindClose(find);
    }
  }

  const char* section = frameDataSection();
  CString preferred = defaultTitleBarName(m_nTf);
  bool edition3 = isEditionActive(3) != 0, edition5 = isEditionActive(5) != 0;
  if (edition3) preferred = "tk_bt_澄岭勘院";
  if (edition5) preferred = "tk_bt_泓川测绘";
  CString stored = readDrawIni(section, "Tbl", preferred, 50);
  if (m_cbTitleBar.FindStringExact(-1, stored) != CB_ERR || edition3 || edition5) {
    m_strTbl = stored;
  } else if (m_cbTitleBar.GetCount() > 1) {
    m_cbTitleBar.GetLBText(1, m_strTbl);
  } else if (m_cbTitleBar.GetCount() == 1) {
    // Fewer than two names: the only one there is, or none.
    m_cbTitleBar.GetLBText(0, m_strTbl);
  } else {
    m_strTbl.Empty();
  }
  m_cbTitleBar.SetWindowText(m_strTbl);
  if (!m_bTbl) enable(IDC_TITLE_BAR_COMBO, FALSE);

  if (readDrawIni("TUKUANG", "LX", "1").Compare("3") != 0) {
    enable(IDC_STEP_AUTO, FALSE);
    if (CWnd* w = GetDlgItem(IDC_STEP_AUTO)) w->ShowWindow(SW_HIDE);
  }
  if (m_bAllowAutoTK) {
    UpdateData(FALSE);
    OnAutoFrameCheck();
  } else {
    enable(IDC_AUTO_FRAME, FALSE);
    m_bAutoTK = 0;
  }
  UpdateData(FALSE);
  OnCountersignCheck();
  OnSelchangeCornerPos();
  UpdateData(FALSE);
  return TRUE;
}

void CTukuangDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!(m_fB > 0 && m_fL > 0 && m_fA >= 0 && m_fC >= 0)) {
    AfxMessageBox("边长需为正数!");
    return;
  }
  if (m_bTbl && m_strTbl.IsEmpty()) {
    AfxMessageBox("未指定标题栏!");
    return;
  }
  EndDialog(IDOK);
  if (m_nTf != 7 && m_nJc == 4) m_fL = standardLength(m_nTf) + m_fJcValue;
  if (m_nTf == 5 || m_nTf == 6 || m_nTf == 7) {
    m_nJc = -1;
    m_fJcValue = 0;
  }
  const char* s = frameDataSection();
  iniWrite(s, "fB", fmt("%.2f", m_fB));
  iniWrite(s, "fL", fmt("%.2f", m_fL));
  iniWrite(s, "fA", fmt("%.2f", m_fA));
  iniWrite(s, "fC", fmt("%.2f", m_fC));
  iniWrite(s, "fTkxk", fmt("%.2f", m_fTkxk));
  iniWrite(s, "fTbxk", fmt("%.2f", m_fTbxk));
  iniWrite(s, "fFgxk", fmt("%.2f", m_fFgxk));
  iniWrite(s, "nJc", fmtInt(m_nJc));
  iniWrite(s, "nTf", fmtInt(m_nTf));
  iniWrite(s, "bAutoTK", fmtInt(m_bAutoTK));
  iniWrite(s, "bHql", m_bHql ? "1" : "0");
  if (m_bJbl) {
    iniWrite(s, "bJbl", "1");
    iniWrite(s, "nJBLPos", fmtInt(m_nJBLPos));
  } else {
    iniWrite(s, "bJbl", "0");
  }
  if (m_bTbl) {
    iniWrite(s, "bTbl", "1");
    iniWrite(s, "Tbl", m_strTbl);
    double w = 0, h = readDwgSize(m_strTbl, w);
    if (h < 0) h = w = 0;
    iniWrite(s, "TblHigh", fmt("%.2f", h + 4));
    iniWrite(s, "TblWidth", fmt("%.2f", w));
  } else {
    iniWrite(s, "bTbl", "0");
  }
  iniWrite("TUKUANG", "Tfsel", fmtInt(m_nTf));
  iniWrite("TUKUANG", "BTL", fmtInt(m_bTbl));
  iniWrite("TUKUANG", "HQL", fmtInt(m_bJbl));
}
