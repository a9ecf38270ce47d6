#include "frames/drawing_number_dlg.h"

#include "frames/drawing_numbers.h"
#include "host/mfc/ddx.h"
#include "host/mfc/messagebox.h"

CDrawingNumberDlg::CDrawingNumberDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CDrawingNumberDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_PLAN_START, m_strPlanStart);
  DDX_Text(pDX, IDC_SECTION_START, m_strSectionStart);
  DDX_Text(pDX, IDC_COLUMN_START, m_strColumnStart);
  DDX_Text(pDX, IDC_TABLE_START, m_strTableStart);
  DDX_Text(pDX, IDC_PROJECT_NO, m_strProjectNo);
  DDX_Text(pDX, IDC_VERSION, m_strVersion);
  DDX_Text(pDX, IDC_FIXED_STRING, m_strFixedString);
  DDX_Text(pDX, IDC_INSTRUMENT, m_strInstrument);
  DDX_Text(pDX, IDC_CONE_FACTOR, m_strConeFactor);
  DDX_Text(pDX, IDC_SLEEVE_FACTOR, m_strSleeveFactor);
}

BOOL CDrawingNumberDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}

void CDrawingNumberDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  struct Counter {
    const CString& value;
    UINT edit;
    const char* message;
  };
  const Counter counters[] = {
      {m_strPlanStart, IDC_PLAN_START, "平面图起始编号错误，应该为数字格式"},
      {m_strSectionStart, IDC_SECTION_START, "剖面图起始编号错误，应该为数字格式"},
      {m_strColumnStart, IDC_COLUMN_START, "柱状图起始编号错误，应该为数字格式"},
      {m_strTableStart, IDC_TABLE_START, "成果表格起始编号错误，应该为数字格式"},
  };
  for (const Counter& c : counters) {
    if (IsAllDigits(c.value)) continue;
    AfxMessageBox(c.message);
    if (CWnd* edit = GetDlgItem(static_cast<int>(c.edit))) edit->SetFocus();
    return;
  }
  EndDialog(IDOK);
}
