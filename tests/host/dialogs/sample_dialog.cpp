#include "sample_dialog.h"

#include <algorithm>

namespace dlgtest {

using K = ControlKind;

std::vector<DialogTemplate> sampleTemplates() {
  DialogTemplate sample{kSampleId, "样例", 300, 200, "宋体", {}};
  sample.controls = {
      {.id = kName, .kind = K::kEdit},
      {.id = kCount, .kind = K::kEdit},
      {.id = kSize, .kind = K::kEdit},
      {.id = kTotal, .kind = K::kEdit},
      {.id = kWidth, .kind = K::kEdit},
      {.id = kHeight, .kind = K::kEdit},
      {.id = kFlag, .kind = K::kAutoCheckBox, .caption = "标志"},
      {.id = kModeA, .kind = K::kAutoRadio, .caption = "A", .groupStart = true},
      {.id = kModeB, .kind = K::kAutoRadio, .caption = "B"},
      {.id = kModeC, .kind = K::kAutoRadio, .caption = "C"},
      {.id = kLabel, .kind = K::kStatic, .caption = "说明", .groupStart = true},
      {.id = kPlain, .kind = K::kCheckBox, .caption = "自管"},
      {.id = kSingle, .kind = K::kListBox, .initialStrings = {"岩土名称", "地质时代", "地质成因"},
       .style = LBS_NOTIFY},
      {.id = kMulti, .kind = K::kListBox, .initialStrings = {"a0", "a1", "a2", "a3", "a4", "a5"},
       .style = LBS_MULTIPLESEL | LBS_NOTIFY},
      {.id = kTitle, .kind = K::kComboDropDown, .initialStrings = {"tk_b", "TK_a", "tk_c"}, .style = CBS_SORT},
      {.id = kPos, .kind = K::kComboDropList, .initialStrings = {"位于边框左下", "位于边框左中", "位于边框左上"}},
      {.id = kPicture, .kind = K::kPicture, .style = SS_BITMAP, .bitmap = kBitmapUpper},
      {.id = kEdit, .kind = K::kButton, .caption = "编辑"},
      {.id = kOff, .kind = K::kButton, .caption = "关", .enabled = false},
      {.id = kNested, .kind = K::kButton, .caption = "内"},
      {.id = kRangeFirst, .kind = K::kButton, .caption = "1"},
      {.id = kRangeFirst + 1, .kind = K::kButton, .caption = "2"},
      {.id = kRangeLast, .kind = K::kButton, .caption = "3"},
      {.id = kHidden, .kind = K::kEdit, .visible = false},
      {.id = kExtended, .kind = K::kListBox, .initialStrings = {"c", "a", "B"}, .style = LBS_EXTENDEDSEL | LBS_SORT},
      {.id = IDOK, .kind = K::kDefButton, .caption = "确定[&O]"},
      {.id = IDCANCEL, .kind = K::kButton, .caption = "取消[&C]"},
  };
  DialogTemplate inner{kInnerId, "内层", 100, 60, "宋体", {}};
  inner.controls = {
      {.id = kInnerText, .kind = K::kEdit},
      {.id = kEndBoth, .kind = K::kButton, .caption = "都关"},
      {.id = IDOK, .kind = K::kDefButton, .caption = "确定"},
      {.id = IDCANCEL, .kind = K::kButton, .caption = "取消"},
  };
  DialogTemplate counts{kCountsId, "编号", 100, 60, "宋体", {}};
  counts.controls = {
      {.id = 2000, .kind = K::kEdit},
      {.id = 2001, .kind = K::kEdit},
      {.id = 2002, .kind = K::kAutoCheckBox, .caption = "同名"},
      {.id = 2003, .kind = K::kAutoCheckBox, .caption = "同名"},
      {.id = IDOK, .kind = K::kDefButton, .caption = "确定"},
      {.id = IDCANCEL, .kind = K::kButton, .caption = "取消"},
  };
  return {sample, inner, counts};
}

std::vector<BitmapResource> sampleBitmaps() {
  return {{kBitmapLower, 2, 1, {0xFF0000, 0x00FF00}}, {kBitmapMiddle, 3, 2, {}}, {kBitmapUpper, 1, 1, {0x0000FF}}};
}

BEGIN_MESSAGE_MAP(CSampleDlg, CDialog)
  ON_EN_KILLFOCUS(kCount, &CSampleDlg::OnKillFocusCount)
  ON_EN_CHANGE(kName, &CSampleDlg::OnChangeName)
  ON_BN_CLICKED(kFlag, &CSampleDlg::OnFlag)
  ON_BN_CLICKED(kPlain, &CSampleDlg::OnPlain)
  ON_BN_CLICKED(kModeB, &CSampleDlg::OnModeB)
  ON_LBN_SELCHANGE(kSingle, &CSampleDlg::OnSelchangeSingle)
  ON_LBN_DBLCLK(kSingle, &CSampleDlg::OnDblclkSingle)
  ON_LBN_SELCHANGE(kMulti, &CSampleDlg::OnSelchangeMulti)
  ON_CBN_SELCHANGE(kPos, &CSampleDlg::OnSelchangePos)
  ON_CBN_EDITCHANGE(kTitle, &CSampleDlg::OnEditChangeTitle)
  ON_BN_CLICKED(kEdit, &CSampleDlg::OnEditTitle)
  ON_BN_CLICKED(kNested, &CSampleDlg::OnNested)
  ON_CONTROL_RANGE(BN_CLICKED, kRangeFirst, kRangeLast, &CSampleDlg::OnRange)
  ON_WM_CHAR()
END_MESSAGE_MAP()

CSampleDlg::CSampleDlg(CWnd* parent) : CDialog(kSampleId, parent) {}

void CSampleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kMulti, m_multi);
  DDX_Control(pDX, kExtended, m_extended);
  DDX_Control(pDX, kPicture, m_picture);
  DDX_Text(pDX, kName, m_name);
  DDV_MaxChars(pDX, m_name, 8);
  DDX_Text(pDX, kCount, m_count);
  DDV_MinMaxInt(pDX, m_count, 1, 1000);
  DDX_Text(pDX, kSize, m_size);
  DDV_MinMaxUInt(pDX, m_size, 1, 100);
  DDX_Text(pDX, kTotal, m_total);
  DDV_MinMaxLong(pDX, m_total, -10, 10);
  DDX_Text(pDX, kWidth, m_width);
  DDV_MinMaxFloat(pDX, m_width, 0.0f, 10.0f);
  DDX_Text(pDX, kHeight, m_height);
  DDV_MinMaxDouble(pDX, m_height, 1.0, 10000.0);
  DDX_Check(pDX, kFlag, m_flag);
  DDX_Radio(pDX, kModeA, m_mode);
  DDX_LBIndex(pDX, kSingle, m_single);
  DDX_CBString(pDX, kTitle, m_title);
  DDX_CBIndex(pDX, kPos, m_pos);
}

BOOL CSampleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  events.push_back("init");
  m_multi.SetHorizontalExtent(1300);
  if (m_bitmap.LoadBitmap(kBitmapLower + static_cast<UINT>(m_pos))) m_picture.SetBitmap(m_bitmap);
  return TRUE;
}

void CSampleDlg::OnKillFocusCount() {
  BOOL translated = FALSE;
  const int count = static_cast<int>(GetDlgItemInt(kCount, &translated));
  events.push_back(translated ? "killfocus count " + std::to_string(count) : std::string("killfocus count ?"));
}

void CSampleDlg::OnChangeName() {
  CString text;
  GetDlgItemText(kName, text);
  events.push_back("change name " + text.str());
}

void CSampleDlg::OnFlag() { events.push_back("flag " + std::to_string(IsDlgButtonChecked(kFlag))); }

void CSampleDlg::OnPlain() {
  CheckDlgButton(kPlain, IsDlgButtonChecked(kPlain) ? 0 : 1);
  events.push_back("plain " + std::to_string(IsDlgButtonChecked(kPlain)));
}

void CSampleDlg::OnModeB() { events.push_back("mode B"); }

void CSampleDlg::OnSelchangeSingle() {
  events.push_back("single " + std::to_string(static_cast<CListBox*>(GetDlgItem(kSingle))->GetCurSel()));
}

void CSampleDlg::OnDblclkSingle() { events.push_back("dblclk single"); }

// Shift range selection in a list of more selections: a plain click sets the anchor, a click
// with Shift selects from the anchor to the clicked entry.
void CSampleDlg::OnSelchangeMulti() {
  const int caret = m_multi.GetCaretIndex();
  if (GetKeyState(VK_SHIFT) >= 0) {
    shiftAnchor = caret;
  } else if (shiftAnchor >= 0 && shiftAnchor < m_multi.GetCount()) {
    m_multi.SelItemRange(TRUE, std::min(caret, shiftAnchor), std::max(caret, shiftAnchor));
    shiftAnchor = -1;
  }
  events.push_back("multi");
}

void CSampleDlg::OnSelchangePos() {
  UpdateData(TRUE);
  if (m_bitmap.LoadBitmap(kBitmapLower + static_cast<UINT>(m_pos))) m_picture.SetBitmap(m_bitmap);
  events.push_back("pos " + std::to_string(m_pos));
}

void CSampleDlg::OnEditTitle() {
  UpdateData(TRUE);
  if (m_title.IsEmpty()) return;
  EndDialog(42857);
}

void CSampleDlg::OnEditChangeTitle() { events.push_back("title edit"); }

void CSampleDlg::OnNested() {
  CInnerDlg inner(innerWithParent ? this : nullptr);
  innerResult = inner.DoModal();
  innerOwner = inner.owner;
  innerParent = inner.parent;
  events.push_back("nested " + std::to_string(innerResult));
}

void CSampleDlg::OnRange(UINT id) { events.push_back("range " + std::to_string(id)); }

void CSampleDlg::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  events.push_back("char " + std::to_string(nChar));
  CDialog::OnChar(nChar, nRepCnt, nFlags);
}

BEGIN_MESSAGE_MAP(CInnerDlg, CDialog)
  ON_BN_CLICKED(kEndBoth, &CInnerDlg::OnEndBoth)
END_MESSAGE_MAP()

void CInnerDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kInnerText, m_text); }

BOOL CInnerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  owner = GetOwner();
  parent = GetParent();
  return TRUE;
}

void CInnerDlg::OnEndBoth() {
  EndDialog(7);
  if (CWnd* o = GetOwner()) static_cast<CDialog*>(o)->EndDialog(8);
}

BEGIN_MESSAGE_MAP(CCountsDlg, CDialog)
END_MESSAGE_MAP()

void CCountsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, 2000, m_first);
  DDX_Text(pDX, 2001, m_second);
}

void CCountsDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  const CString* fields[] = {&m_first, &m_second};
  for (int i = 0; i < 2; ++i) {
    if (fields[i]->SpanIncluding("0123456789").GetLength() != fields[i]->GetLength()) {
      AfxMessageBox(i == 0 ? "第一个编号应该为数字格式" : "第二个编号应该为数字格式");
      GotoDlgCtrl(GetDlgItem(2000 + i));
      return;
    }
  }
  CDialog::OnOK();
}

}  // namespace dlgtest
