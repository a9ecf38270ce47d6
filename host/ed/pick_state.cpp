#include "host/ed/pick_state.h"

#include <utility>

#include "host/base/session_state.h"
#include "host/ed/editor.h"

namespace host::ed {

PickState& pickState() { return sessionState().slot<PickState>(); }

void setSelectionErrno(int value) {
  pickState().lastErrno = value;
  editor().sysvars.setShort("ERRNO", static_cast<short>(value));
}

int selectionErrno() { return pickState().lastErrno; }

}  // namespace host::ed
