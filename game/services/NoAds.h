#pragma once

#include "core/Component.h"

namespace engine {
class Button;
}

namespace game {

// The no-ads notice panel: its close button, hooked when the component starts, deactivates the
// panel.
class NoAds : public engine::Component {
 public:
  engine::Button* closeButton = nullptr;

  void OnClickClose();

 protected:
  void Start() override;
};

}  // namespace game
