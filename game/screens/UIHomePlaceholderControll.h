#pragma once

#include "core/Component.h"

namespace engine {
class Button;
}

namespace game {

// The plain home screen until the real one lands: a button per mode screen and overlay, and
// "Play", which starts the first song of the free list at normal difficulty.
class UIHomePlaceholderControll : public engine::Component {
 public:
  engine::Button* playButton = nullptr;
  engine::Button* storyButton = nullptr;
  engine::Button* freeButton = nullptr;
  engine::Button* mixButton = nullptr;
  engine::Button* pvpButton = nullptr;
  engine::Button* settingButton = nullptr;
  engine::Button* shopButton = nullptr;
  engine::Button* dailyRewardButton = nullptr;
  engine::Button* spinButton = nullptr;
  engine::Button* pvpRecordButton = nullptr;

  void OnClickPlay();

 protected:
  void Awake() override;
};

}  // namespace game
