#pragma once

#include <functional>
#include <memory>

#include "core/Component.h"

namespace engine {
class Button;
class SkeletonAnimation;
class SkeletonDataAsset;
class Text;
}  // namespace engine

namespace game {

struct AnimSkinData;

// The PvP record overlay: the player's name and character and the matches started, won and
// lost, read from the profile each time it opens.
class UIRecordPvPControll : public engine::Component {
 public:
  engine::Button* closeButton = nullptr;
  engine::SkeletonAnimation* demoAnim = nullptr;
  engine::Text* userNameText = nullptr;
  engine::Text* totalNumText = nullptr;
  engine::Text* winNumText = nullptr;
  engine::Text* loseNumText = nullptr;
  // A skin record's skeleton, loaded; set by the scene wiring.
  std::function<std::shared_ptr<engine::SkeletonDataAsset>(const AnimSkinData&)> skinAnim;

  void OnCloseButtonClick();

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace game
