#include "host/mfc/dialog.h"

#include <string>

#include "host/base/transcript.h"
#include "host/ed/mainwindow.h"
#include "host/mfc/controls.h"
#include "host/mfc/controls_bitmap.h"
#include "host/mfc/dialog_driver.h"
#include "host/mfc/dialog_state.h"
#include "host/mfc/dialog_windows.h"
#include "host/mfc/resource_registry.h"

using host::mfc::findWindow;
using host::mfc::Window;

namespace {

void note(UINT id, const std::string& text) {
  host::transcript().note("[dialog " + std::to_string(id) + "] " + text);
}

// A dialog without a parent belongs to the dialog running, or else to the main window.
HWND defaultOwner() {
  const auto& running = host::mfc::runningDialogs();
  return running.empty() ? adsw_acadMainWnd() : running.back();
}

HWND createControls(CDialog& dialog, const DialogTemplate& t, HINSTANCE module, HWND owner) {
  Window d;
  d.dialog = true;
  d.id = t.id;
  d.text = t.caption;
  d.parent = owner;
  d.module = module;
  HWND h = host::mfc::createWindow(std::move(d));
  Window& dw = *findWindow(h);
  host::mfc::attachObject(dw, &dialog);
  for (const ControlTemplate& c : t.controls) {
    Window w;
    w.parent = h;
    w.id = c.id;
    w.kind = c.kind;
    w.style = c.style;
    w.text = c.caption;
    w.enabled = c.enabled;
    w.visible = c.visible;
    w.groupStart = c.groupStart;
    if (c.kind == ControlKind::kDefButton && dw.defId == 0) dw.defId = c.id;
    for (const CString& s : c.initialStrings) host::mfc::addItem(w, s);
    if (c.bitmap) {
      const BitmapResource* b = host::mfc::findBitmapIn(module, c.bitmap);
      if (!b) b = host::mfc::findBitmap(c.bitmap);
      if (b) w.bitmap = w.ownBitmap = host::mfc::createBitmapObject(*b);
      else note(t.id, "bitmap " + std::to_string(c.bitmap) + " of control " + std::to_string(c.id) + " not found");
    }
    host::mfc::createWindow(std::move(w));
  }
  return h;
}

// The first control after (or before) the focus that can take it, going round.
Window* neighbour(HWND dialog, int step) {
  Window* d = findWindow(dialog);
  if (!d || d->children.empty()) return nullptr;
  const int n = static_cast<int>(d->children.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (d->children[static_cast<std::size_t>(i)] == host::mfc::focusWindow()) at = i;
  if (at < 0) at = step > 0 ? -1 : n;
  for (int k = 1; k <= n; ++k) {
    const int i = ((at + step * k) % n + n) % n;
    Window* w = findWindow(d->children[static_cast<std::size_t>(i)]);
    if (w->takesFocus() && w->enabled && w->visible) return w;
  }
  return nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
  if (m_hWnd) {
    note(m_nIDHelp, "is open already");
    return -1;
  }
  HINSTANCE module = nullptr;
  const DialogTemplate* t = host::mfc::findDialogTemplate(m_nIDHelp, &module);
  if (!t) {
    host::transcript().note("dialog template " + std::to_string(m_nIDHelp) + " not found");
    return -1;
  }
  const HWND owner = m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd : defaultOwner();
  const HWND focusBefore = host::mfc::focusWindow();
  const HWND h = createControls(*this, *t, module, owner);
  host::mfc::runningDialogs().push_back(h);
  // Closing keeps what the dialog showed last, then destroys its windows, also when a
  // handler throws.
  struct Close {
    HWND h;
    HWND focusBefore;
    ~Close() {
      std::erase(host::mfc::runningDialogs(), h);
      if (Window* w = findWindow(h)) host::mfc::recordClosedDialog(host::mfc::snapshot(*w, false));
      host::mfc::destroyWindow(h);
      host::mfc::restoreFocusWindow(focusBefore);
    }
  } close{h, focusBefore};
  Window& w = *findWindow(h);
  if (OnInitDialog() && !w.ended) {
    if (Window* first = neighbour(h, 1)) host::mfc::setFocusWindow(first->handle);
  }
  host::mfc::runDialog(*this);
  return w.result;
}

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

BOOL CDialog::OnInitDialog() {
  if (!UpdateData(FALSE)) {
    note(m_nIDHelp, "data exchange failed while the dialog opened: ended with -1");
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  Window* w = pWndCtrl ? findWindow(pWndCtrl->m_hWnd) : nullptr;
  if (!w || w->parent != m_hWnd) return;
  host::mfc::setFocusWindow(w->handle);
  if (w->hasEditText()) {
    w->selStart = 0;
    w->selEnd = w->text.GetLength();
  }
}

void CDialog::NextDlgCtrl() const {
  if (Window* w = neighbour(m_hWnd, 1)) const_cast<CDialog*>(this)->GotoDlgCtrl(host::mfc::objectOf(*w));
}

void CDialog::PrevDlgCtrl() const {
  if (Window* w = neighbour(m_hWnd, -1)) const_cast<CDialog*>(this)->GotoDlgCtrl(host::mfc::objectOf(*w));
}

DWORD CDialog::GetDefID() const {
  Window* w = findWindow(m_hWnd);
  return w && w->defId ? MAKELONG(static_cast<WORD>(w->defId), DC_HASDEFID) : 0;
}

void CDialog::SetDefID(UINT nID) {
  Window* w = findWindow(m_hWnd);
  if (!w) return;
  if (Window* old = host::mfc::findChild(m_hWnd, w->defId); old && old->kind == ControlKind::kDefButton)
    old->kind = ControlKind::kButton;
  if (Window* now = host::mfc::findChild(m_hWnd, nID); now && now->kind == ControlKind::kButton)
    now->kind = ControlKind::kDefButton;
  w->defId = nID;
}
