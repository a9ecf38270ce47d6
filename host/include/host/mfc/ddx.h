#pragma once
// Dialog data exchange and validation, as the class library does them. UpdateData(FALSE) loads
// the members into the controls; UpdateData(TRUE) saves the controls into the members and
// validates them. A refused field shows the library's standard message, gets the focus (an
// edit with its text selected) and ends the exchange: UpdateData gives FALSE and the fields
// after it are not exchanged.
#include "host/mfc/cstring.h"
#include "host/mfc/wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;  // the control the next validation is about
  BOOL m_bEditLastControl = FALSE;
  UINT m_idLastControl = 0;

  // The handle of a control of the dialog, which validation then refers to. A control that is
  // not there ends the exchange (with a note in the transcript).
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);
  // Ends the exchange as refused: shows nothing itself, gives the focus to the last prepared
  // control (selecting an edit's text) and makes UpdateData return FALSE.
  [[noreturn]] void Fail();
};

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Texts of edits (and other controls). Saving a number takes the whole text, blanks around it
// allowed; a text that is no such number is refused with "Please enter an integer." (or "a
// positive integer" for UINT, "a number" for float and double). Loading writes "%d", "%u",
// "%ld", and "%.*g" with 6 digits for float, 15 for double.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// The check of a button (0, 1 or 2; another value loads as 0).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked radio of the group that starts at nIDC (-1 for none).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// Combo boxes: the text (loading selects the first entry that begins with it, or sets the
// edit text when none does; an empty text begins no entry), the exact entry, the index of the
// selection.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// List boxes of one selection: the selected entry's text (empty for none), its index.
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);

// Ranges, checked when saving: "Please enter an integer between %1 and %2." or "Please enter a
// number between %1 and %2.", the bounds as loading formats them.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);
// Saving: "Please enter no more than %1 characters." for a longer text; loading limits what the
// user may type into the edit or combo box.
void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);

namespace host::mfc {
// What Fail throws; UpdateData catches it (and the dialog driver, for a Fail outside it).
struct DataExchangeFailure {};

// The standard messages of the data exchange.
inline constexpr const char* kParseIntMessage = "Please enter an integer.";
inline constexpr const char* kParseUIntMessage = "Please enter a positive integer.";
inline constexpr const char* kParseRealMessage = "Please enter a number.";
inline constexpr const char* kIntRangeMessage = "Please enter an integer between %1 and %2.";
inline constexpr const char* kRealRangeMessage = "Please enter a number between %1 and %2.";
inline constexpr const char* kMaxCharsMessage = "Please enter no more than %1 characters.";
}  // namespace host::mfc
