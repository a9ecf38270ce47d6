#include "host/mfc/wnd.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "host/base/session_state.h"
#include "host/ed/mainwindow.h"
#include "host/mfc/controls.h"
#include "host/mfc/dialog_windows.h"
#include "host/win/topwindows.h"

using host::mfc::findChild;
using host::mfc::findWindow;
using host::mfc::Window;

namespace {

// Objects for handles that are no dialog windows (the main window, the desktop's windows).
// They let go of their handles before they go, so that no window is looked up at exit.
struct ForeignObjects {
  std::map<HWND, std::unique_ptr<CWnd>> map;
  ~ForeignObjects() {
    for (auto& entry : map) entry.second->m_hWnd = nullptr;
  }
};

CWnd* foreignObject(HWND h) {
  std::unique_ptr<CWnd>& o = host::sessionState().slot<ForeignObjects>().map[h];
  if (!o) {
    o = std::make_unique<CWnd>();
    o->m_hWnd = h;
  }
  return o.get();
}

// The messages being handled through a map entry, innermost last, for Default().
struct MessagesInHand {
  std::vector<host::mfc::MessageArgs> stack;
};

std::vector<host::mfc::MessageArgs>& messagesInHand() {
  return host::sessionState().slot<MessagesInHand>().stack;
}

int copyText(const CString& text, LPTSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  const int n = std::min(text.GetLength(), maxCount - 1);
  std::memcpy(buffer, text.GetString(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  return n;
}

}  // namespace

CWnd::~CWnd() {
  if (m_hWnd) host::mfc::detachObject(m_hWnd, this);
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  if (Window* w = findWindow(hWnd)) return host::mfc::objectOf(*w);
  return foreignObject(hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  Window* w = findWindow(hWnd);
  return w ? w->object : nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  Window* w = findWindow(hWnd);
  if (m_hWnd || !w || w->object) return FALSE;
  host::mfc::attachObject(*w, this);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  Window* w = pParent ? findChild(pParent->m_hWnd, nID) : nullptr;
  return w ? SubclassWindow(w->handle) : FALSE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (h) host::mfc::detachObject(h, this);
  m_hWnd = nullptr;
  return h;
}

CWnd* CWnd::GetDlgItem(int nID) const {
  Window* w = findChild(m_hWnd, static_cast<UINT>(nID));
  return w ? host::mfc::objectOf(*w) : nullptr;
}

void CWnd::GetDlgItem(int nID, HWND* phWnd) const {
  Window* w = findChild(m_hWnd, static_cast<UINT>(nID));
  if (phWnd) *phWnd = w ? w->handle : nullptr;
}

int CWnd::GetDlgCtrlID() const {
  Window* w = findWindow(m_hWnd);
  return w && !w->dialog ? static_cast<int>(w->id) : 0;
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (findWindow(m_hWnd)) host::mfc::sendMessage(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString));
  else if (m_hWnd) ::SetWindowText(m_hWnd, lpszString ? lpszString : "");
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  if (Window* w = findWindow(m_hWnd)) return copyText(host::mfc::windowText(*w), lpszStringBuf, nMaxCount);
  return m_hWnd ? ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount) : 0;
}

void CWnd::GetWindowText(CString& rString) const {
  if (Window* w = findWindow(m_hWnd)) {
    rString = host::mfc::windowText(*w);
    return;
  }
  rString.Empty();
  if (!m_hWnd) return;
  const int n = ::GetWindowTextLength(m_hWnd);
  ::GetWindowText(m_hWnd, rString.GetBuffer(n + 1), n + 1);
  rString.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const {
  if (Window* w = findWindow(m_hWnd)) return host::mfc::windowText(*w).GetLength();
  return m_hWnd ? ::GetWindowTextLength(m_hWnd) : 0;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  Window* w = findWindow(m_hWnd);
  if (!w) return FALSE;
  const BOOL wasDisabled = w->enabled ? FALSE : TRUE;
  w->enabled = bEnable != FALSE;
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
  Window* w = findWindow(m_hWnd);
  return w ? (w->enabled ? TRUE : FALSE) : (m_hWnd && ::IsWindow(m_hWnd) ? TRUE : FALSE);
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  Window* w = findWindow(m_hWnd);
  if (!w) return m_hWnd ? ::ShowWindow(m_hWnd, nCmdShow) : FALSE;
  const BOOL wasVisible = w->visible ? TRUE : FALSE;
  w->visible = nCmdShow != SW_HIDE;
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
  Window* w = findWindow(m_hWnd);
  if (!w) {
    const host::win::TopWindow* top = m_hWnd ? host::win::topWindow(m_hWnd) : nullptr;
    return top && top->visible ? TRUE : FALSE;
  }
  const Window* dialog = host::mfc::dialogOf(*w);
  return w->visible && (!dialog || dialog->visible) ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus() {
  HWND before = host::mfc::focusWindow();
  if (findWindow(m_hWnd)) host::mfc::setFocusWindow(m_hWnd);
  return FromHandle(before);
}

CWnd* CWnd::GetFocus() { return FromHandle(host::mfc::focusWindow()); }

CWnd* CWnd::GetParent() const {
  Window* w = findWindow(m_hWnd);
  return w ? FromHandle(w->parent) : nullptr;
}

CWnd* CWnd::GetOwner() const { return GetParent(); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return host::mfc::sendMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id) CheckDlgButton(id, id == nIDCheckButton ? 1 : 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
  Window* w = findChild(m_hWnd, static_cast<UINT>(nIDButton));
  return w && w->isButton() ? static_cast<UINT>(w->check) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
  Window* w = findChild(m_hWnd, static_cast<UINT>(nIDButton));
  if (w && w->isButton()) static_cast<CButton*>(host::mfc::objectOf(*w))->SetCheck(static_cast<int>(nCheck));
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
  CWnd* item = GetDlgItem(nID);
  if (!item) {
    copyText(CString(), lpStr, nMaxCount);
    return 0;
  }
  return item->GetWindowText(lpStr, nMaxCount);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  rString.Empty();
  if (CWnd* item = GetDlgItem(nID)) item->GetWindowText(rString);
  return rString.GetLength();
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
  if (CWnd* item = GetDlgItem(nID)) item->SetWindowText(lpszString);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
  if (lpTrans) *lpTrans = FALSE;
  CString text;
  if (!GetDlgItem(nID)) return 0;
  GetDlgItemText(nID, text);
  const char* p = text.GetString();
  while (*p == ' ') ++p;
  const bool negative = bSigned && *p == '-';
  if (negative) ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
  unsigned long long value = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    value = value * 10 + static_cast<unsigned>(*p - '0');
    if (value > UINT_MAX) return 0;
  }
  if (bSigned && value > (negative ? static_cast<unsigned long long>(INT_MAX) + 1 : INT_MAX)) return 0;
  if (lpTrans) *lpTrans = TRUE;
  return negative ? static_cast<UINT>(0u - static_cast<UINT>(value)) : static_cast<UINT>(value);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
  CString text;
  if (bSigned) text.Format("%d", static_cast<int>(nValue));
  else text.Format("%u", nValue);
  SetDlgItemText(nID, text);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // While the dialog exchanges its data, what its controls report of the exchange is ignored.
  Window* w = findWindow(m_hWnd);
  if (lParam != 0 && w && w->lockout > 0) return TRUE;
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

void CWnd::DoDataExchange(CDataExchange* /*pDX*/) {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) return OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
  const AFX_MSGMAP_ENTRY* entry = findMessageEntry(message);
  if (!entry) return DefWindowProc(message, wParam, lParam);
  messagesInHand().push_back({message, wParam, lParam});
  struct Pop {
    ~Pop() { messagesInHand().pop_back(); }
  } pop;
  entry->handler(this, messagesInHand().back());
  return 0;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = findWindow(m_hWnd);
  return w ? host::mfc::windowDefault(*w, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
  if (messagesInHand().empty()) return 0;
  const host::mfc::MessageArgs m = messagesInHand().back();
  return DefWindowProc(m.message, m.wParam, m.lParam);
}

void CWnd::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { Default(); }

CWnd* AfxGetMainWnd() { return CWnd::FromHandle(adsw_acadMainWnd()); }

BOOL EndDialog(HWND hDlg, INT_PTR nResult) {
  Window* w = findWindow(hDlg);
  if (!w || !w->dialog) return FALSE;
  w->ended = true;
  w->result = nResult;
  return TRUE;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
  CWnd* w = CWnd::FromHandle(hWnd);
  return w ? w->EnableWindow(bEnable) : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd) {
  CWnd* w = CWnd::FromHandle(hWnd);
  return w ? w->IsWindowEnabled() : FALSE;
}

HWND SetFocus(HWND hWnd) {
  HWND before = host::mfc::focusWindow();
  if (findWindow(hWnd)) host::mfc::setFocusWindow(hWnd);
  return before;
}

HWND GetFocus() { return host::mfc::focusWindow(); }

HWND GetDlgItem(HWND hDlg, int nID) {
  Window* w = findChild(hDlg, static_cast<UINT>(nID));
  return w ? w->handle : nullptr;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return host::mfc::sendMessage(hWnd, message, wParam, lParam);
}

namespace host::mfc {
LRESULT sendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = findWindow(hWnd);
  if (!w) return 0;
  return objectOf(*w)->WindowProc(message, wParam, lParam);
}
}  // namespace host::mfc
