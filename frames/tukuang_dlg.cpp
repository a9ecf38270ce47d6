#include "frames/tukuang_dlg.h"

#include <memory>

#include "app/hoststrings.h"
#include "app/module_state.h"
#include "app/suite_bridge.h"
#include "frames/frame_data.h"
#include "host/db/database.h"
#include "host/base/cmdline.h"
#include "host/ed/findfile.h"
#include "host/suite/suite.h"
#include "host/win/filesearch.h"
#include "host/win/profile.h"

namespace {
// Control ids of template 2250.
constexpr UINT kSheetRadios[] = {2286, 2287, 2288, 2289, 2252, 2290, 2291, 2292};
constexpr UINT kStepRadios[] = {2293, 2294, 2295, 2296, 2297, 2299};
constexpr UINT kStepValue = 2298, kStepUnit = 2253, kAutoLengthen = 2299;
constexpr UINT kEditL = 2264, kEditB = 2300, kEditA = 2301, kEditC = 2302;
constexpr UINT kTitleBarCheck = 2284, kTitleBarCombo = 2255, kEditButton = 2344;
constexpr UINT kCornerCheck = 2285, kCornerPos = 2332, kCornerPicture = 2306;
constexpr UINT kAutoFrame = 2331;
constexpr UINT kCornerBitmaps[] = {1015, 1016, 2254};

CString iniString(const char* section, const char* key, const char* def, int size = 15) {
  char buf[256] = "";
  GetPrivateProfileString(section, key, def, buf, static_cast<DWORD>(size), g_DrawIniPath);
  return CString(buf);
}

void iniWrite(const char* section, const char* key, const CString& value) {
  WritePrivateProfileString(section, key, value, g_DrawIniPath);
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
ON_BN_CLICKED(2292, &CTukuangDlg::OnSheetCustom)
ON_BN_CLICKED(2286, &CTukuangDlg::OnSheetA0)
ON_BN_CLICKED(2287, &CTukuangDlg::OnSheetA1)
ON_BN_CLICKED(2288, &CTukuangDlg::OnSheetA2)
ON_BN_CLICKED(2289, &CTukuangDlg::OnSheetA3Landscape)
ON_BN_CLICKED(2290, &CTukuangDlg::OnSheetA4Landscape)
ON_BN_CLICKED(2291, &CTukuangDlg::OnSheetA4Portrait)
ON_BN_CLICKED(2284, &CTukuangDlg::OnTitleBarCheck)
ON_BN_CLICKED(2293, &CTukuangDlg::OnStepL8)
ON_BN_CLICKED(2294, &CTukuangDlg::OnStepL4)
ON_BN_CLICKED(2295, &CTukuangDlg::OnStepL2)
ON_BN_CLICKED(2296, &CTukuangDlg::OnStepL)
ON_BN_CLICKED(2297, &CTukuangDlg::OnStepSpecified)
ON_EN_KILLFOCUS(2298, &CTukuangDlg::OnKillFocusStepValue)
ON_BN_CLICKED(2252, &CTukuangDlg::OnSheetA3Portrait)
ON_BN_CLICKED(2331, &CTukuangDlg::OnAutoFrameCheck)
ON_BN_CLICKED(2285, &CTukuangDlg::OnCountersignCheck)
ON_CBN_SELCHANGE(2332, &CTukuangDlg::OnSelchangeCornerPos)
ON_BN_CLICKED(2344, &CTukuangDlg::OnEditTitleBar)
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
  DDX_Control(pDX, kCornerPicture, m_picCornerLabel);
  DDX_Control(pDX, kTitleBarCombo, m_cbTitleBar);
  DDX_Control(pDX, 2297, m_btnSpecified);
  DDX_Control(pDX, 2293, m_btnStepFirst);
  DDX_Text(pDX, kEditA, m_fA);
  DDX_Text(pDX, kEditB, m_fB);
  DDX_Text(pDX, kEditC, m_fC);
  DDX_Text(pDX, kEditL, m_fL);
  DDX_Text(pDX, kStepValue, m_fJcValue);
  DDX_Text(pDX, 2283, m_fFgxk);
  DDX_Text(pDX, 2282, m_fTbxk);
  DDX_Text(pDX, 2281, m_fTkxk);
  DDX_Check(pDX, kTitleBarCheck, m_bTbl);
  DDX_Check(pDX, kCornerCheck, m_bJbl);
  DDX_Radio(pDX, 2286, m_nTf);
  DDX_Radio(pDX, 2293, m_nJc);
  DDX_CBString(pDX, kTitleBarCombo, m_strTbl);
  DDX_Check(pDX, kAutoFrame, m_bAutoTK);
  DDX_CBIndex(pDX, kCornerPos, m_nJBLPos);
}

float CTukuangDlg::standardLength(int sheet) {
  switch (sheet) {
    case 0: return 1189;
    case 1: return 841;
    case 2: return 594;
    case 3: return 420;
    case 4: return 297;
    case 5: return 297;
    case 6: return 210;
    default: return 0;
  }
}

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
  for (UINT id : {2293u, 2294u, 2295u, 2296u, 2297u, kStepValue, kStepUnit, kAutoLengthen})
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
  m_fB = p.b;
  m_fL = p.L;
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
  enable(kTitleBarCheck, TRUE);
  enable(kCornerCheck, TRUE);
}

void CTukuangDlg::OnSheetA0() { applySheet({0, 841, 1189, 25, 10, 0.35f, 0.7f, 1.4f, true}); }
void CTukuangDlg::OnSheetA1() { applySheet({1, 594, 841, 25, 10, 0.35f, 0.7f, 1.4f, true}); }
void CTukuangDlg::OnSheetA2() { applySheet({2, 420, 594, 25, 10, 0.35f, 0.7f, 1.0f, true}); }
void CTukuangDlg::OnSheetA3Landscape() { applySheet({3, 297, 420, 25, 5, 0.35f, 0.7f, 1.0f, true}); }
void CTukuangDlg::OnSheetA3Portrait() { applySheet({4, 420, 297, 25, 5, 0.35f, 0.7f, 1.0f, true}); }
void CTukuangDlg::OnSheetA4Landscape() { applySheet({5, 210, 297, 25, 5, 0.35f, 0.7f, 1.0f, false}); }
void CTukuangDlg::OnSheetA4Portrait() { applySheet({6, 297, 210, 25, 5, 0.35f, 0.7f, 1.0f, false}); }

void CTukuangDlg::OnSheetCustom() {
  UpdateData(TRUE);
  enable(kTitleBarCheck, m_bTbl);
  enable(kCornerCheck, m_bJbl);
  m_nJc = -1;
  m_fJcValue = 0;
  for (UINT id : {kEditA, kEditB, kEditC, kEditL}) enable(id, TRUE);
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
  enable(kTitleBarCombo, m_bTbl);
  enable(kEditButton, m_bTbl);
}

void CTukuangDlg::OnCountersignCheck() {
  UpdateData(TRUE);
  enable(kCornerPos, m_bJbl);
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
    for (UINT id : {kStepValue, kStepUnit, kEditL, kEditB}) enable(id, FALSE);
    for (UINT id : {kTitleBarCheck, kTitleBarCombo, kCornerCheck}) enable(id, TRUE);
  } else {
    for (UINT id : kSheetRadios) enable(id, TRUE);
    enable(kEditL, TRUE);
    enable(kEditB, TRUE);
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
  for (UINT id : {kEditL, kEditA, kEditB, kEditC}) enable(id, TRUE);
  enable(kEditButton, m_bTbl);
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
  CString stored = iniString(section, "Tbl", preferred, 50);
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
  if (!m_bTbl) enable(kTitleBarCombo, FALSE);

  if (iniString("TUKUANG", "LX", "1").Compare("3") != 0) {
    enable(kAutoLengthen, FALSE);
    if (CWnd* w = GetDlgItem(kAutoLengthen)) w->ShowWindow(SW_HIDE);
  }
  if (m_bAllowAutoTK) {
    UpdateData(FALSE);
    OnAutoFrameCheck();
  } else {
    enable(kAutoFrame, FALSE);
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
