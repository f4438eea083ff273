/*
 * Stores the state name and sets the button's scale: pressedScale for exactly "Pressed", full size
 * for any other name.
 */
#include "match/ButtonAnimator.h"

#include "core/GameObject.h"

namespace game {

void ButtonAnimator::Play(std::string_view state) {
  state_.assign(state);
  const float s = state == "Pressed" ? pressedScale : 1.0f;
  GetGameObject().localScale = {s, s, 1.0f};
}

}  // namespace game
