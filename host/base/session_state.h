#pragma once
// What the layers below the session keep for one session: its transcript and one slot per kind
// of state (pending input, picks, dialog windows, ...). The session owns a SessionState and
// makes it current while it lives; a layer asks the current one for its slot, which is made on
// first use and goes with the session, so a new session starts clean. Work done while no
// session lives has a state of its own.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/base/transcript.h"

namespace host {

class SessionState {
 public:
  SessionState();
  ~SessionState();
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;

  Transcript& transcript() { return m_transcript; }

  // This session's state of type T, value-initialised on first use. Slots go in the reverse
  // of the order they were made.
  template <class T>
  T& slot() {
    if (Slot* s = find(typeid(T))) return static_cast<Holder<T>*>(s)->value;
    auto made = std::make_unique<Holder<T>>();
    T& value = made->value;
    m_slots.emplace_back(std::type_index(typeid(T)), std::move(made));
    return value;
  }

 private:
  struct Slot {
    virtual ~Slot() = default;
  };
  template <class T>
  struct Holder : Slot {
    T value{};
  };
  Slot* find(std::type_index type) const;

  Transcript m_transcript;
  std::vector<std::pair<std::type_index, std::unique_ptr<Slot>>> m_slots;
};

// The state of the running session.
SessionState& sessionState();
// Makes a state current (null: none); returns the one that was. The session calls it.
SessionState* setCurrentSessionState(SessionState* state);

// The transcript of the running session.
Transcript& transcript();

}  // namespace host
