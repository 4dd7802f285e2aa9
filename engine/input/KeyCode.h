#pragma once

#include <string_view>

namespace engine {

// Keys the game and the window know. The device back key arrives as Escape; the mouse buttons
// are keys too, so GetKey(KeyCode::Mouse0) reads the primary button.
enum class KeyCode : int {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  UpArrow,
  DownArrow,
  RightArrow,
  LeftArrow,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  KeypadEnter,
  Mouse0,
  Mouse1,
  Mouse2,
  Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

inline KeyCode MouseKey(int button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// "Escape", "A", "LeftShift"...; "None" for anything outside the enum.
std::string_view KeyName(KeyCode key);

}  // namespace engine
