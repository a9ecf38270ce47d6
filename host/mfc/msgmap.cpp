#include "host/mfc/msgmap.h"

namespace {
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0, nullptr}};
const AFX_MSGMAP kRootMap = {nullptr, &kNoEntries[0]};
}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() { return &kRootMap; }

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* /*pExtra*/, AFX_CMDHANDLERINFO* /*info*/) {
  const UINT code = static_cast<UINT>(nCode);
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage != 0; ++e) {
      if (e->nMessage != WM_COMMAND || e->nCode != code || nID < e->nID || nID > e->nLastID)
        continue;
      e->handler(this, {WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(code)), 0});
      return TRUE;
    }
  }
  return FALSE;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::findMessageEntry(UINT message) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage != 0; ++e)
      if (e->nMessage == message) return e;
  }
  return nullptr;
}
