#pragma once

#include <string>
#include <string_view>

#include "core/Component.h"

namespace game {

// The press animation of a lane button, switched by state name ("Normal", "Pressed"). The
// animation set comes with the arrow skin; the pressed state shrinks the button a little.
class ButtonAnimator : public engine::Component {
 public:
  std::string runtimeAnimatorController;  // the skin's animation set
  float pressedScale = 0.9f;

  void Play(std::string_view state);
  const std::string& CurrentState() const { return state_; }

 private:
  std::string state_ = "Normal";
};

}  // namespace game
