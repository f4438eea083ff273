#pragma once

#include "core/Component.h"

namespace engine {
class Button;
}

namespace game {

// The popup that tells a first-time visitor how skins are tried, bought and earned.
class UIShopInfoControll : public engine::Component {
 public:
  engine::Button* closeButton = nullptr;

  void Setup();
  // Plays "click" and hides the popup.
  void Close();

 protected:
  void Awake() override;
};

}  // namespace game
