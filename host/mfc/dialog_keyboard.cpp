#include "host/mfc/dialog_keyboard.h"

#include <array>

namespace {
std::array<int, 256>& keysDown() {
  static std::array<int, 256> down{};
  return down;
}
bool known(int key) { return key >= 0 && key < 256; }
}  // namespace

SHORT GetKeyState(int nVirtKey) {
  return known(nVirtKey) && keysDown()[static_cast<std::size_t>(nVirtKey)] > 0 ? static_cast<SHORT>(-0x8000) : 0;
}

namespace host::mfc {
KeyHeld::KeyHeld(int virtualKey) : m_key(virtualKey) {
  if (known(m_key)) ++keysDown()[static_cast<std::size_t>(m_key)];
}
KeyHeld::~KeyHeld() {
  if (known(m_key)) --keysDown()[static_cast<std::size_t>(m_key)];
}
}  // namespace host::mfc
