#pragma once

namespace game {

// The character animation for a lane (0 left, 1 down, 2 up, 3 right); null for any other lane,
// which plays nothing.
class LaneAnimations {
 public:
  // The player's taps and holds, and the opponent's in PvP.
  static const char* Sing(int lane);
  static const char* Miss(int lane);
  // The opponent's taps outside PvP.
  static const char* OpponentTap(int lane);
  // The opponent's holds: left and right are swapped against its taps.
  static const char* OpponentHold(int lane, bool pvp);
};

}  // namespace game
