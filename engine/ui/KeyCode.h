#pragma once

namespace engine {

// The keys the game and its text fields listen to. The window maps its own key codes to these.
enum class KeyCode {
  Unknown,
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
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Space,
  Return,
  Backspace,
  Escape,
  Tab,
  F11,
  F12,
};

struct KeyEvent {
  KeyCode key = KeyCode::Unknown;
  bool down = true;     // false: released
  bool repeat = false;  // a held key's repeat (downs only)
};

}  // namespace engine
