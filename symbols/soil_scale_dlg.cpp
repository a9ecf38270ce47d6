#include "symbols/soil_scale_dlg.h"

#include "host/mfc/ddx.h"

namespace {
constexpr int kScaleEdit = IDC_SOIL_SCALE;
// A linetype scale must be above 0; this is the smallest one the dialog takes.
constexpr double kSmallestScale = 1e-6;
constexpr double kLargestScale = 10000.0;
}  // namespace

CSoilLineScaleDlg::CSoilLineScaleDlg(double initialScale, CWnd* pParent)
    : CDialog(IDD, pParent), m_scale(initialScale) {}

void CSoilLineScaleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kScaleEdit, m_scale);
  DDV_MinMaxDouble(pDX, m_scale, kSmallestScale, kLargestScale);
}

BOOL CSoilLineScaleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}
