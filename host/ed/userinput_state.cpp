#include "host/ed/userinput_state.h"

#include <utility>

#include "host/base/session_state.h"

namespace host::ed {

UserInputState& userInputState() { return sessionState().slot<UserInputState>(); }

InitGet takeInitGet() {
  UserInputState& s = userInputState();
  InitGet taken = std::move(s.pending);
  s.pending = InitGet{};
  s.inputValid = false;
  s.input.clear();
  return taken;
}

}  // namespace host::ed
