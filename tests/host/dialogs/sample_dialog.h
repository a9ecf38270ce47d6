#pragma once
// Dialogs of a made-up module for the tests: their templates, bitmaps and classes, with data
// exchange of every kind and a message map of every entry kind.
#include <functional>
#include <string>
#include <vector>

#include "host/mfc/afx.h"

namespace dlgtest {

constexpr UINT kSampleId = 900;
constexpr UINT kInnerId = 901;
constexpr UINT kCountsId = 902;  // a second template with an OnOK of its own

// Controls of the sample dialog.
enum : UINT {
  kName = 1000,     // edit, CString, at most 8 bytes
  kCount = 1001,    // edit, int 1..1000, EN_KILLFOCUS handler
  kSize = 1002,     // edit, UINT
  kTotal = 1003,    // edit, long
  kWidth = 1004,    // edit, float 0..10
  kHeight = 1005,   // edit, double 1..10000
  kFlag = 1006,     // auto check box
  kModeA = 1010,    // auto radio group 1010..1012
  kModeB = 1011,
  kModeC = 1012,
  kLabel = 1013,    // label that starts the next group
  kPlain = 1014,    // check box the program checks itself
  kSingle = 1020,   // list, one selection, notifies
  kMulti = 1021,    // list, more selections, notifies; Shift extends the selection
  kTitle = 1022,    // editable combo box, sorted
  kPos = 1023,      // drop-down list
  kPicture = 1024,  // picture, bitmap 51 at first
  kEdit = 1030,     // ends with 42857
  kOff = 1031,      // disabled button
  kNested = 1032,   // opens the inner dialog
  kRangeFirst = 1040,
  kRangeLast = 1042,
  kHidden = 1050,   // hidden edit
  kExtended = 1060, // list of extended selection, sorted, not notifying
};

// Controls of the inner dialog.
enum : UINT { kInnerText = 1100, kEndBoth = 1101 };

constexpr UINT kBitmapLower = 51;
constexpr UINT kBitmapMiddle = 52;
constexpr UINT kBitmapUpper = 53;

std::vector<DialogTemplate> sampleTemplates();
std::vector<BitmapResource> sampleBitmaps();

class CSampleDlg : public CDialog {
 public:
  explicit CSampleDlg(CWnd* parent = nullptr);

  CString m_name;
  int m_count = 5;
  UINT m_size = 7;
  long m_total = -3;
  float m_width = 0.35f;
  double m_height = 1189.0;
  int m_flag = 1;
  int m_mode = 1;
  int m_single = -1;
  CString m_title = "tk_b";
  int m_pos = 0;

  CListBox m_multi;
  CListBox m_extended;
  CStatic m_picture;
  CBitmap m_bitmap;

  std::vector<std::string> events;  // the handlers run, in order
  INT_PTR innerResult = 0;
  CWnd* innerOwner = nullptr;
  CWnd* innerParent = nullptr;
  bool innerWithParent = true;  // the inner dialog is given this one as parent
  int shiftAnchor = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnKillFocusCount();
  afx_msg void OnChangeName();
  afx_msg void OnFlag();
  afx_msg void OnPlain();
  afx_msg void OnModeB();
  afx_msg void OnSelchangeSingle();
  afx_msg void OnDblclkSingle();
  afx_msg void OnSelchangeMulti();
  afx_msg void OnSelchangePos();
  afx_msg void OnEditTitle();
  afx_msg void OnEditChangeTitle();
  afx_msg void OnNested();
  afx_msg void OnRange(UINT id);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()
};

// The sample dialog with parts a test puts in: an exchange of its own, a probe that runs once
// the dialog is open, a Cancel that does not close.
class CProbeDlg : public CSampleDlg {
 public:
  std::function<void(CDataExchange*)> exchange;
  std::function<void(CProbeDlg&)> probe;
  bool refuseCancel = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    if (exchange) exchange(pDX);
    else CSampleDlg::DoDataExchange(pDX);
  }
  BOOL OnInitDialog() override {
    const BOOL result = CSampleDlg::OnInitDialog();
    if (probe) probe(*this);
    return result;
  }
  void OnCancel() override {
    if (!refuseCancel) CSampleDlg::OnCancel();
  }
};

// Opened from the sample dialog: its button ends it and its owner.
class CInnerDlg : public CDialog {
 public:
  explicit CInnerDlg(CWnd* parentWnd = nullptr) : CDialog(kInnerId, parentWnd) {}
  CString m_text = "inner";
  CWnd* owner = nullptr;  // as the running dialog saw them
  CWnd* parent = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnEndBoth();
  DECLARE_MESSAGE_MAP()
};

// Four counters that must be digits, checked by its own OnOK (no message map of its own).
class CCountsDlg : public CDialog {
 public:
  CCountsDlg() : CDialog(kCountsId) {}
  CString m_first;
  CString m_second;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()
};

}  // namespace dlgtest
