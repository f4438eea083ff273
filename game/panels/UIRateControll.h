#pragma once

#include <functional>

#include "core/Component.h"

namespace engine {
class AppStore;
class Button;
class PreferenceStore;
}  // namespace engine

namespace game {

// The rating prompt shown after some wins. Either button closes it and hands control back to
// whoever opened it; rating also records "IsRate", which ends all later prompts.
class UIRateControll : public engine::Component {
 public:
  engine::Button* RateButton = nullptr;
  engine::Button* LaterButton = nullptr;
  engine::AppStore* appStore = nullptr;
  engine::PreferenceStore* prefs = nullptr;
  std::function<void()> OnComplete;

  // Shows the prompt; `onComplete` runs once the player has closed it, whichever button.
  void TurnOnRate(std::function<void()> onComplete);
  void OnRateButtonClick();
  void OnLaterButtonClick();

 protected:
  void Start() override;

 private:
  void Close();
};

}  // namespace game
