#include "host/ed/pick_state.h"

#include <utility>

#include "host/ed/editor.h"
#include "host/ed/mainwindow.h"
#include "host/win/topwindows.h"

namespace host::ed {

PickState& pickState() {
  // Keyed like the input state: a session made where an ended one lived has the same editor
  // address but a new window handle. States of windows that are gone belong to ended
  // sessions and are dropped, their selection sets with them.
  using Key = std::pair<const Editor*, HWND>;
  static std::map<Key, std::unique_ptr<PickState>> states;
  const Key key{&editor(), adsw_acadMainWnd()};
  auto it = states.find(key);
  if (it != states.end()) return *it->second;
  for (auto s = states.begin(); s != states.end();) {
    if (s->first.second && !IsWindow(s->first.second)) s = states.erase(s);
    else ++s;
  }
  return *states.emplace(key, std::make_unique<PickState>()).first->second;
}

void setSelectionErrno(int value) {
  pickState().lastErrno = value;
  editor().sysvars.setShort("ERRNO", static_cast<short>(value));
}

int selectionErrno() { return pickState().lastErrno; }

}  // namespace host::ed
