#pragma once

#include <array>
#include <cstddef>
#include <map>

#include "core/Component.h"
#include "profile/LaneBindings.h"
#include "ui/KeyCode.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class ArrowButtonControll;
class UIGameplayControll;

// The keyboard (and a gamepad, whose buttons the window reports as these keys) on the match
// screen. The player's lane keys (LaneBindings: D F J K and the four arrow keys unless rebound in
// the settings, read each time the match screen opens) press and release the lane buttons exactly
// as a finger would: a key down is a touch down, its release the touch up, so holds work and
// several lanes can be held at once. A key only reaches a button that a finger could touch there,
// so nothing is judged under the pause panel or any other panel. Repeats are ignored.
//
// Escape pauses a running match and, on the pause panel, resumes it the way its button does.
class LaneKeysControll : public engine::Component {
 public:
  std::array<ArrowButtonControll*, 4> buttons{};
  UIGameplayControll* gameplay = nullptr;
  engine::PreferenceStore* prefs = nullptr;  // the bindings; unset, the default keys

  // The lane a key plays, or -1.
  int LaneOf(engine::KeyCode key) const { return LaneBindings::LaneOf(bindings_, key); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnKey(const engine::KeyEvent& key);
  void Press(engine::KeyCode key, int lane);
  void Release(engine::KeyCode key);
  void Escape();
  // Whether a finger at the button's centre would land on it.
  bool Touchable(const ArrowButtonControll& button) const;

  std::size_t listener_ = 0;
  std::map<engine::KeyCode, int> held_;  // key -> lane it pressed
  LaneBindings::Table bindings_ = LaneBindings::Defaults();
};

}  // namespace game
