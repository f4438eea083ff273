#pragma once

#include "core/Component.h"
#include "sequence/Sequence.h"
#include "tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UIGameplayControll;

// The revival offer after a loss: a 7-second countdown that ends in the game-over panel, unless
// the player watches a rewarded video, after which a 3-2-1 count resumes the match.
class UIRecoverControll : public engine::Component {
 public:
  engine::Text* txt = nullptr;
  engine::Image* FillCircle = nullptr;
  engine::Text* time3s = nullptr;
  engine::GameObject* recoverObject = nullptr;
  UIGameplayControll* gameplay = nullptr;
  engine::Tween OnEnableTween;
  engine::Tween fillCircleTween;

  void WatchVideo();
  void NoThank();
  engine::Sequence Watch();

 protected:
  void OnEnable() override;

 private:
  void Countdown();
  void GiveUp();
};

}  // namespace game
