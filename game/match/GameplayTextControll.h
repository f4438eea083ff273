#pragma once

#include "core/Component.h"
#include "match/IPoolerObject.h"

namespace engine {
class GameObject;
}

namespace game {

// A rating popup from the "talk" pool: grows and rises from the rating anchor, then hides itself
// half a second later. A popup taken back by the ring restarts all three.
class GameplayTextControll : public engine::Component, public IPoolerObject {
 public:
  engine::GameObject* talkPos = nullptr;  // wired by the popup template

  void OnObjectSpawn() override;

 private:
  engine::Sequence AutoHide();
};

}  // namespace game
