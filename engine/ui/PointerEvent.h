#pragma once

#include "core/Math.h"

namespace engine {

class GameObject;

// One pointer report as a handler sees it. Positions are canvas pixels. The object pointers are
// valid during the callback only.
struct PointerEvent {
  static constexpr int kMouse = -1;  // the mouse's pointer id; fingers are 0 and up

  int pointerId = kMouse;
  Vec2 position{};
  Vec2 pressPosition{};         // where this pointer went down
  Vec2 delta{};                 // moves: since the last report of this pointer
  GameObject* hit = nullptr;    // the touch-catching object under the pointer now (may be none)
  GameObject* press = nullptr;  // the object that got this pointer's down
  float scroll = 0.0f;          // wheel reports: notches, positive for scrolling up
};

}  // namespace engine
