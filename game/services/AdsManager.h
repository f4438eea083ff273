#pragma once

#include "core/Component.h"

namespace game {

// The ad objects' holder in the scene: with `dontDestroy` set before it wakes, its object (the
// facade and its back end) survives scene loads. No other behaviour.
class AdsManager : public engine::Component {
 public:
  bool dontDestroy = false;

 protected:
  void Awake() override;
};

}  // namespace game
