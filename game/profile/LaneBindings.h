#pragma once

#include <array>
#include <string>

#include "ui/KeyCode.h"

namespace engine {
class PreferenceStore;
}

namespace game {

// Which keys play the four lanes: two per lane (a main key and a second one), stored as key
// names under Constants::LANE_KEY. An absent or unknown name reads as that slot's default,
// D F J K and the four arrows. A key belongs to one slot at a time: binding a key that another
// slot holds swaps the two, so no lane is ever left without its keys.
class LaneBindings {
 public:
  static constexpr int kLanes = 4;
  static constexpr int kSlots = 2;
  using Table = std::array<std::array<engine::KeyCode, kSlots>, kLanes>;

  static Table Defaults();
  static Table Read(const engine::PreferenceStore& prefs);
  // Binds `key` to the slot and stores every slot that changed. False, storing nothing, for a
  // key the game keeps for itself (Escape pauses, F11 and F12 belong to the window), Unknown, or
  // a slot outside the table.
  static bool Bind(engine::PreferenceStore& prefs, int lane, int slot, engine::KeyCode key);
  // Every slot back to its default.
  static void Reset(engine::PreferenceStore& prefs);
  // The lane `key` plays, or -1.
  static int LaneOf(const Table& table, engine::KeyCode key);
  static bool IsBindable(engine::KeyCode key);
  static std::string KeyOf(int lane, int slot);
};

}  // namespace game
