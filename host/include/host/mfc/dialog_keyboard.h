#pragma once
// The keyboard state that message handlers ask for: the dialog driver holds Shift down while
// it performs a Shift-click. No key is down otherwise.
#include "host/win/wintypes.h"

constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;

// The high bit (a negative value) while the key is down.
SHORT GetKeyState(int nVirtKey);

namespace host::mfc {
// Holds a key down while it lives.
class KeyHeld {
 public:
  explicit KeyHeld(int virtualKey);
  ~KeyHeld();
  KeyHeld(const KeyHeld&) = delete;
  KeyHeld& operator=(const KeyHeld&) = delete;

 private:
  int m_key;
};
}  // namespace host::mfc
