/*
 * Runs the cavern settings dialog, in which either the height or the roof elevation is given. The
 * radio handlers keep m_nInputMode current and enable the matching field; OnOK tests the raw field
 * text before the base class exchanges it into the members. A caller reads the members after the
 * dialog has closed with OK.
 */
#include "symbols/fkd_dlg.h"

#include <cstdlib>

#include "host/mfc/ddx.h"

namespace {
// Used as the least accepted size or difference, so that zero is refused along with negative
// values.
constexpr double kSmallest = 0.00001;
constexpr double kLowestTextHeight = 0.0;
constexpr double kHighestTextHeight = 10.0;
}  // namespace

BEGIN_MESSAGE_MAP(CFkdDlg, CDialog)
ON_BN_CLICKED(IDC_FKD_GIVE_HEIGHT, &CFkdDlg::OnGiveHeight)
ON_BN_CLICKED(IDC_FKD_GIVE_ROOF, &CFkdDlg::OnGiveRoof)
END_MESSAGE_MAP()

CFkdDlg::CFkdDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_bAutoElevation(0),
      m_dFloorElevation(0),
      m_dFloorWidth(0),
      m_dRoofElevation(0),
      m_dTextHeight(1.5),
      m_dCavernHeight(0),
      m_nInputMode(0) {}

void CFkdDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_FKD_AUTO_ELEVATION, m_bAutoElevation);
  DDX_Text(pDX, IDC_FKD_FLOOR_ELEVATION, m_dFloorElevation);
  DDX_Text(pDX, IDC_FKD_FLOOR_WIDTH, m_dFloorWidth);
  DDX_Text(pDX, IDC_FKD_ROOF_ELEVATION, m_dRoofElevation);
  DDX_Text(pDX, IDC_FKD_TEXT_HEIGHT, m_dTextHeight);
  // The range is tested when the fields are saved and includes both ends, so a text height of 0
  // passes.
  DDV_MinMaxDouble(pDX, m_dTextHeight, kLowestTextHeight, kHighestTextHeight);
  DDX_Text(pDX, IDC_FKD_HEIGHT, m_dCavernHeight);
  // The radio value is the button's position in its group, so the template's button order must
  // match the 0 and 1 used in the code.
  DDX_Radio(pDX, IDC_FKD_GIVE_HEIGHT, m_nInputMode);
}

BOOL CFkdDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  enableModeFields();
  return TRUE;
}

void CFkdDlg::enableModeFields() {
  GetDlgItem(IDC_FKD_HEIGHT)->EnableWindow(m_nInputMode == 0);
  GetDlgItem(IDC_FKD_ROOF_ELEVATION)->EnableWindow(m_nInputMode == 1);
}

void CFkdDlg::OnGiveHeight() {
  // Set by hand because the exchange has not run at this point and the member would still hold the
  // earlier choice.
  m_nInputMode = 0;
  enableModeFields();
}

void CFkdDlg::OnGiveRoof() {
  m_nInputMode = 1;
  enableModeFields();
}

double CFkdDlg::fieldValue(UINT id) const {
  CString text;
  GetDlgItemText(id, text);
  // Reads the control itself, as the members are stale until OK; empty or non-numeric text counts
  // as 0.
  return std::atof(text);
}

void CFkdDlg::refuse(const char* message, UINT id) {
  AfxMessageBox(message);
  GotoDlgCtrl(GetDlgItem(id));
}

void CFkdDlg::OnOK() {
  if (fieldValue(IDC_FKD_FLOOR_WIDTH) < kSmallest) return refuse("洞宽不能小于0!", IDC_FKD_FLOOR_WIDTH);
  if (m_nInputMode == 0 && fieldValue(IDC_FKD_HEIGHT) < kSmallest)
    return refuse("洞高不能小于0!", IDC_FKD_HEIGHT);
  // Only the field of the chosen mode is checked. With a floor at 100, a roof at 100 is refused
  // and one at 100.5 passes.
  if (m_nInputMode == 1 &&
      fieldValue(IDC_FKD_ROOF_ELEVATION) < fieldValue(IDC_FKD_FLOOR_ELEVATION) + kSmallest)
    return refuse("顶高程不能小于底高程!", IDC_FKD_ROOF_ELEVATION);
  CDialog::OnOK();
}
