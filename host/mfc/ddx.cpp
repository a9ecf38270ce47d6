#include "host/mfc/ddx.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <string>

#include "host/base/transcript.h"
#include "host/mfc/controls.h"
#include "host/mfc/dialog_windows.h"
#include "host/mfc/messagebox.h"

using host::mfc::findWindow;
using host::mfc::Window;

namespace {

void note(const CDataExchange* pDX, const std::string& text) {
  const Window* dialog = findWindow(pDX->m_pDlgWnd ? pDX->m_pDlgWnd->m_hWnd : nullptr);
  host::transcript().note("[dialog " + std::to_string(dialog ? dialog->id : 0) + "] " + text);
}

Window& control(CDataExchange* pDX, int nIDC, bool edit) {
  HWND h = edit ? pDX->PrepareEditCtrl(nIDC) : pDX->PrepareCtrl(nIDC);
  return *findWindow(h);
}

CString textOf(CDataExchange* pDX, int nIDC) {
  return host::mfc::windowText(control(pDX, nIDC, true));
}

void setTextOf(CDataExchange* pDX, int nIDC, const CString& text) {
  host::mfc::sendMessage(pDX->PrepareEditCtrl(nIDC), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

// The text without the blanks around it: what a number field may hold besides the number.
std::string trimmed(const CString& text) {
  std::string s = text.str();
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A whole decimal integer, sign allowed unless unsignedOnly.
bool parseInteger(const CString& text, bool unsignedOnly, long long& value) {
  const std::string s = trimmed(text);
  std::size_t i = (!s.empty() && (s[0] == '+' || (s[0] == '-' && !unsignedOnly))) ? 1 : 0;
  if (i >= s.size()) return false;
  for (std::size_t j = i; j < s.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(s[j]))) return false;
  errno = 0;
  value = std::strtoll(s.c_str(), nullptr, 10);
  return errno != ERANGE;
}

// A whole decimal number: digits with a point, an exponent allowed (no hex, no inf or nan).
bool parseReal(const CString& text, double& value) {
  const std::string s = trimmed(text);
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  std::size_t digits = 0;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++exponent;
    if (exponent == 0) return false;
  }
  if (i != s.size()) return false;
  value = std::strtod(s.c_str(), nullptr);
  return value <= DBL_MAX && value >= -DBL_MAX;
}

[[noreturn]] void refuse(CDataExchange* pDX, const char* message) {
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  pDX->Fail();
}

template <class T>
void exchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long low, long long high, const char* format,
                     const char* message) {
  if (pDX->m_bSaveAndValidate) {
    long long v = 0;
    if (!parseInteger(textOf(pDX, nIDC), low >= 0, v) || v < low || v > high) refuse(pDX, message);
    value = static_cast<T>(v);
  } else {
    CString text;
    text.Format(format, value);
    setTextOf(pDX, nIDC, text);
  }
}

template <class T>
void exchangeReal(CDataExchange* pDX, int nIDC, T& value, double limit, int digits) {
  if (pDX->m_bSaveAndValidate) {
    double v = 0;
    if (!parseReal(textOf(pDX, nIDC), v) || v > limit || v < -limit) refuse(pDX, host::mfc::kParseRealMessage);
    value = static_cast<T>(v);
  } else {
    CString text;
    text.Format("%.*g", digits, static_cast<double>(value));
    setTextOf(pDX, nIDC, text);
  }
}

[[noreturn]] void failRange(CDataExchange* pDX, const char* message, const CString& low, const CString& high) {
  CString text(message);
  text.Replace("%1", low);
  text.Replace("%2", high);
  refuse(pDX, text);
}

template <class T>
void checkRange(CDataExchange* pDX, T value, T low, T high, const char* format, const char* message) {
  if (!pDX->m_bSaveAndValidate || (value >= low && value <= high)) return;
  CString a;
  CString b;
  a.Format(format, low);
  b.Format(format, high);
  failRange(pDX, message, a, b);
}

void checkRealRange(CDataExchange* pDX, double value, double low, double high, int digits) {
  if (!pDX->m_bSaveAndValidate || (value >= low && value <= high)) return;
  CString a;
  CString b;
  a.Format("%.*g", digits, low);
  b.Format("%.*g", digits, high);
  failRange(pDX, host::mfc::kRealRangeMessage, a, b);
}

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
  Window* w = m_pDlgWnd ? host::mfc::findChild(m_pDlgWnd->m_hWnd, static_cast<UINT>(nIDC)) : nullptr;
  if (!w) {
    note(this, "data exchange: no control " + std::to_string(nIDC));
    m_hWndLastControl = nullptr;
    throw host::mfc::DataExchangeFailure{};
  }
  m_hWndLastControl = w->handle;
  m_bEditLastControl = FALSE;
  m_idLastControl = static_cast<UINT>(nIDC);
  return w->handle;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND h = PrepareCtrl(nIDC);
  m_bEditLastControl = TRUE;
  return h;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate) {
    if (Window* w = findWindow(m_hWndLastControl)) {
      host::mfc::setFocusWindow(w->handle);
      if (m_bEditLastControl && w->hasEditText()) {
        w->selStart = 0;
        w->selEnd = w->text.GetLength();
      }
    }
  }
  throw host::mfc::DataExchangeFailure{};
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  Window* w = findWindow(m_hWnd);
  if (!w) return FALSE;
  CDataExchange dx(this, bSaveAndValidate);
  ++w->lockout;
  struct Unlock {
    Window* w;
    ~Unlock() { --w->lockout; }
  } unlock{w};
  try {
    DoDataExchange(&dx);
  } catch (const host::mfc::DataExchangeFailure&) {
    return FALSE;
  }
  return TRUE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (rControl.m_hWnd) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!rControl.SubclassWindow(h)) note(pDX, "control " + std::to_string(nIDC) + " has an object already");
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bSaveAndValidate) value = textOf(pDX, nIDC);
  else setTextOf(pDX, nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  exchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, "%d", host::mfc::kParseIntMessage);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  exchangeInteger(pDX, nIDC, value, 0, UINT_MAX, "%u", host::mfc::kParseUIntMessage);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
  exchangeInteger(pDX, nIDC, value, LONG_MIN, LONG_MAX, "%ld", host::mfc::kParseIntMessage);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { exchangeReal(pDX, nIDC, value, FLT_MAX, FLT_DIG); }

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { exchangeReal(pDX, nIDC, value, DBL_MAX, DBL_DIG); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  Window& w = control(pDX, nIDC, false);
  if (pDX->m_bSaveAndValidate) {
    value = w.isButton() ? w.check : 0;
    return;
  }
  if (value < 0 || value > 2) value = 0;
  if (w.isButton()) static_cast<CButton*>(host::mfc::objectOf(w))->SetCheck(value);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  Window& first = control(pDX, nIDC, false);
  // The group runs from this control to the next one that starts a group.
  const std::vector<Window*> group = host::mfc::groupFrom(first);
  if (pDX->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (Window* w : group) {
    if (!w->isRadio()) continue;
    if (pDX->m_bSaveAndValidate) {
      if (w->check == BST_CHECKED) value = index;
    } else {
      w->check = index == value ? BST_CHECKED : BST_UNCHECKED;
    }
    ++index;
  }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  Window& w = control(pDX, nIDC, false);
  auto* combo = static_cast<CComboBox*>(host::mfc::objectOf(w));
  if (pDX->m_bSaveAndValidate) value = host::mfc::windowText(w);
  else if (!w.isCombo() || combo->SelectString(-1, value) == CB_ERR) combo->SetWindowText(value);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  Window& w = control(pDX, nIDC, false);
  auto* combo = static_cast<CComboBox*>(host::mfc::objectOf(w));
  if (pDX->m_bSaveAndValidate) {
    value = host::mfc::windowText(w);
    return;
  }
  const int index = w.isCombo() ? combo->FindStringExact(-1, value) : CB_ERR;
  if (index == CB_ERR) combo->SetWindowText(value);
  else combo->SetCurSel(index);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  auto* combo = static_cast<CComboBox*>(host::mfc::objectOf(control(pDX, nIDC, false)));
  if (pDX->m_bSaveAndValidate) index = combo->GetCurSel();
  else combo->SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
  auto* list = static_cast<CListBox*>(host::mfc::objectOf(control(pDX, nIDC, false)));
  if (!pDX->m_bSaveAndValidate) {
    list->SelectString(-1, value);
    return;
  }
  const int index = list->GetCurSel();
  if (index == LB_ERR) value.Empty();
  else list->GetText(index, value);
}

void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  auto* list = static_cast<CListBox*>(host::mfc::objectOf(control(pDX, nIDC, false)));
  if (pDX->m_bSaveAndValidate) {
    DDX_LBString(pDX, nIDC, value);
    return;
  }
  const int index = list->FindStringExact(-1, value);
  if (index != LB_ERR) list->SetCurSel(index);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  auto* list = static_cast<CListBox*>(host::mfc::objectOf(control(pDX, nIDC, false)));
  if (pDX->m_bSaveAndValidate) index = list->GetCurSel();
  else list->SetCurSel(index);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  checkRange<long>(pDX, value, minVal, maxVal, "%ld", host::mfc::kIntRangeMessage);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  checkRange<unsigned long>(pDX, value, minVal, maxVal, "%lu", host::mfc::kIntRangeMessage);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  checkRange<long>(pDX, value, minVal, maxVal, "%ld", host::mfc::kIntRangeMessage);
}

void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal) {
  checkRealRange(pDX, value, minVal, maxVal, FLT_DIG);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) {
  checkRealRange(pDX, value, minVal, maxVal, DBL_DIG);
}

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars) {
  Window* w = findWindow(pDX->m_hWndLastControl);
  if (!pDX->m_bSaveAndValidate) {
    if (w && w->hasEditText()) w->limit = nChars;
    return;
  }
  if (value.GetLength() <= nChars) return;
  CString count;
  count.Format("%d", nChars);
  failRange(pDX, host::mfc::kMaxCharsMessage, count, CString());
}
