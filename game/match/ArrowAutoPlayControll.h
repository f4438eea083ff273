#pragma once

#include "core/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

class ArrowButtonControll;
class ButtonAnimator;

// Debug auto-play for one lane: its own trigger area, inside the button's, touches the button
// when a player head reaches it. Taps are released at once; holds are released by their
// completion.
class ArrowAutoPlayControll : public engine::Component {
 public:
  ArrowButtonControll* mainControll = nullptr;
  ButtonAnimator* ButtonAnim = nullptr;
  float releaseDelay = 0.1f;
  // The share of notes played, each drawn from the game's seeded random numbers: below 1 it
  // plays like a player who misses now and then (for balancing and simulations).
  float hitRate = 1.0f;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void ChangeAnim();
};

}  // namespace game
