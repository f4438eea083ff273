#pragma once

#include <functional>

#include "core/Component.h"

namespace engine {
class Button;
}

namespace game {

// The offer to try the mixed-character songs, made on the way back from a free win. Declining
// carries on to where the player was heading; accepting opens the mix screen instead.
class UIMixPopup : public engine::Component {
 public:
  engine::Button* PlayBtn = nullptr;
  engine::Button* XBtn = nullptr;
  // The router's mix screen; wired by the scene builder.
  std::function<void()> activeMixModeUI;
  std::function<void()> OnComplete;

  void TurnOnMixMode(std::function<void()> onComplete);
  void PlayMixModeOnClick();
  void XbtnOnClick();

 protected:
  void Start() override;
};

}  // namespace game
