#include "host/ed/userinput_state.h"

#include <map>
#include <utility>

#include "host/ed/editor.h"
#include "host/ed/mainwindow.h"

namespace host::ed {

UserInputState& userInputState() {
  // Keyed by the editor and the main window: a session made where an ended one lived has
  // the same editor address but a new window handle (handles are never reused), so it
  // starts afresh. Ended sessions leave a few bytes behind, which is fine for a host.
  static std::map<std::pair<const Editor*, HWND>, UserInputState> states;
  return states[{&editor(), adsw_acadMainWnd()}];
}

InitGet takeInitGet() {
  UserInputState& s = userInputState();
  InitGet taken = std::move(s.pending);
  s.pending = InitGet{};
  s.inputValid = false;
  s.input.clear();
  return taken;
}

}  // namespace host::ed
