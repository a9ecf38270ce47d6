/*
 * Runs the elevation symbol's dialog, offering three ways to give the elevation and enabling the
 * fields each one needs. The caller fills the members, m_bReferenceFound included, before DoModal;
 * opening adds the stored ±0.000 level. OnOK checks the sizes from the raw text, exchanges the
 * fields, and then writes the ±0.000 level to the ini, while the other values are left to the
 * caller.
 */
#include "symbols/gcbz_dlg.h"

#include <cstdlib>

#include "host/mfc/ddx.h"
#include "toolkit/ini_values.h"
#include "toolkit/settings_readers.h"

namespace {
constexpr double kSmallest = 0.00001;
}  // namespace

BEGIN_MESSAGE_MAP(CGcbzDlg, CDialog)
ON_BN_CLICKED(IDC_GC_MODE_AUTO, &CGcbzDlg::OnModeAuto)
ON_BN_CLICKED(IDC_GC_MODE_RELATIVE, &CGcbzDlg::OnModeRelative)
ON_BN_CLICKED(IDC_GC_MODE_ABSOLUTE, &CGcbzDlg::OnModeAbsolute)
END_MESSAGE_MAP()

CGcbzDlg::CGcbzDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_fBaseLength(0),
      m_fAbsolute(0),
      m_fRelative(0),
      m_nMode(0),
      m_fSymbolHeight(3.0f),
      m_fTextHeight(0),
      m_fSymbolLength(0),
      m_bFill(0),
      m_fZeroElevation(0),
      m_bReferenceFound(1) {}

void CGcbzDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_GC_BASE_LENGTH, m_fBaseLength);
  DDX_Text(pDX, IDC_GC_PREFIX, m_strPrefix);
  DDX_Text(pDX, IDC_GC_ABSOLUTE, m_fAbsolute);
  DDX_Text(pDX, IDC_GC_RELATIVE, m_fRelative);
  // The mode is the button's position in the radio group, so the template must keep the order
  // automatic, relative, absolute.
  DDX_Radio(pDX, IDC_GC_MODE_AUTO, m_nMode);
  DDX_Text(pDX, IDC_GC_SYMBOL_HEIGHT, m_fSymbolHeight);
  DDX_Text(pDX, IDC_GC_TEXT_HEIGHT, m_fTextHeight);
  DDX_Text(pDX, IDC_GC_SYMBOL_LENGTH, m_fSymbolLength);
  DDX_Check(pDX, IDC_GC_FILL, m_bFill);
  DDX_Text(pDX, IDC_GC_ZERO_ELEVATION, m_fZeroElevation);
}

BOOL CGcbzDlg::OnInitDialog() {
  // Read before the base call, because that call copies the members into the controls.
  m_fZeroElevation = readZeroElevation();
  CDialog::OnInitDialog();
  CString zero;
  zero.Format("%.3f", m_fZeroElevation);
  // Replaces the text the exchange has just put there, so that the level shows exactly three
  // decimals, such as 0.000.
  SetDlgItemText(IDC_GC_ZERO_ELEVATION, zero);
  // Automatic mode needs the drawing's reference; the caller must not leave m_nMode at 0 when this
  // button is disabled.
  GetDlgItem(IDC_GC_MODE_AUTO)->EnableWindow(m_bReferenceFound);
  enableModeFields();
  return TRUE;
}

void CGcbzDlg::enableModeFields() {
  GetDlgItem(IDC_GC_RELATIVE)->EnableWindow(m_nMode == 1);
  GetDlgItem(IDC_GC_ZERO_ELEVATION)->EnableWindow(m_nMode == 1);
  GetDlgItem(IDC_GC_ABSOLUTE)->EnableWindow(m_nMode == 2);
}

void CGcbzDlg::setMode(int mode) {
  // The member is updated before the fields are enabled, since enableModeFields goes by it and not
  // by the buttons.
  m_nMode = mode;
  enableModeFields();
}

void CGcbzDlg::OnModeAuto() { setMode(0); }
void CGcbzDlg::OnModeRelative() { setMode(1); }
void CGcbzDlg::OnModeAbsolute() { setMode(2); }

double CGcbzDlg::fieldValue(UINT id) const {
  CString text;
  GetDlgItemText(id, text);
  // Empty or non-numeric text gives 0, which the size checks in OnOK then refuse, except for the
  // base length.
  return std::atof(text);
}

bool CGcbzDlg::refuseBelow(UINT id, double limit, const char* message) {
  // True means refused, so the chain in OnOK stops at the first bad field and shows a single
  // message.
  if (fieldValue(id) >= limit) return false;
  AfxMessageBox(message);
  GotoDlgCtrl(GetDlgItem(id));
  return true;
}

void CGcbzDlg::OnOK() {
  // The slightly negative limit lets a base length of 0 through, whereas the three sizes below
  // must be at least 0.00001.
  if (refuseBelow(IDC_GC_BASE_LENGTH, -kSmallest, "底线长度不能小于0!") ||
      refuseBelow(IDC_GC_SYMBOL_HEIGHT, kSmallest, "符号高度不能小于0!") ||
      refuseBelow(IDC_GC_TEXT_HEIGHT, kSmallest, "文字高度不能小于0!") ||
      refuseBelow(IDC_GC_SYMBOL_LENGTH, kSmallest, "符号长度不能小于0!"))
    return;
  // The field exchange may still refuse a field that is not a number: the ±0.000 elevation is
  // written only once every field is taken, so that a refused OK leaves the ini as it was.
  if (!UpdateData(TRUE)) return;
  CString zero;
  GetDlgItemText(IDC_GC_ZERO_ELEVATION, zero);
  // The field's text is stored as typed, not the rounded float, and whichever mode is chosen.
  writeDrawIni("BASE", "ZEROGAOCHENG", zero);
  // The fields were exchanged above, so the dialog is ended directly; the base OnOK would exchange
  // them a second time.
  EndDialog(IDOK);
}
