#include "host/base/session_state.h"

namespace host {
namespace {
SessionState* g_current = nullptr;
}

SessionState::SessionState() = default;

SessionState::~SessionState() {
  while (!m_slots.empty()) m_slots.pop_back();
}

SessionState::Slot* SessionState::find(std::type_index type) const {
  for (const auto& [key, slot] : m_slots)
    if (key == type) return slot.get();
  return nullptr;
}

SessionState& sessionState() {
  static SessionState outside;
  return g_current ? *g_current : outside;
}

SessionState* setCurrentSessionState(SessionState* state) {
  SessionState* was = g_current;
  g_current = state;
  return was;
}

Transcript& transcript() { return sessionState().transcript(); }

}  // namespace host
