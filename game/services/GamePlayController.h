#pragma once

#include "core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

// Holds the no-ads notice that screens show when a rewarded video is not ready.
class GamePlayController : public engine::Singleton<GamePlayController> {
 public:
  engine::GameObject* noAds = nullptr;

  // Activates the notice; logs a warning when the scene has not wired one.
  void ShowNoAds();
};

}  // namespace game
