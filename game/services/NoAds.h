#pragma once

#include <functional>

#include "core/Component.h"

namespace game {

// The no-ads notice panel: its close button deactivates the panel. The button is hooked when
// the component starts through `hookCloseButton`, which the scene wiring sets to add a click
// listener on the panel's close button (the wiring owns the widget).
class NoAds : public engine::Component {
 public:
  std::function<void(std::function<void()> onClick)> hookCloseButton;

  void OnClickClose();

 protected:
  void Start() override;
};

}  // namespace game
