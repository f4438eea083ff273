#pragma once

#include "core/Component.h"

namespace engine {
class Button;
}

namespace game {

// A plain screen standing in for one that is not built yet: a title and a back button. A mode
// screen goes back to the home screen; an overlay just closes.
class UIPlaceholderControll : public engine::Component {
 public:
  engine::Button* backButton = nullptr;
  bool isOverlay = false;

  void OnClickBack();

 protected:
  void Awake() override;
};

}  // namespace game
