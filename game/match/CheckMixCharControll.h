#pragma once

#include "core/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

class UIGameplayControll;

// A turn area of a mixed-character match, across the lanes: the note heads falling through it
// tell whose turn it is. The first opponent head after player heads brings in the opponent on
// deck; the first player head after opponent heads puts the next one on deck. Hold-line ends and
// walls change nothing.
class CheckMixCharControll : public engine::Component {
 public:
  UIGameplayControll* gameplay = nullptr;  // wired by the scene builder

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
