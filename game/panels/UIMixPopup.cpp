/*
 * Shows the mix offer and routes its two buttons: one opens the mix screen, the other runs the
 * callback stored when the offer was opened.
 */
#include "panels/UIMixPopup.h"

#include <utility>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "ui/Button.h"

namespace game {

namespace {

void Click() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
}

}  // namespace

void UIMixPopup::Start() {
  if (PlayBtn != nullptr) PlayBtn->onClick.AddListener([this] { PlayMixModeOnClick(); });
  if (XBtn != nullptr) XBtn->onClick.AddListener([this] { XbtnOnClick(); });
}

void UIMixPopup::TurnOnMixMode(std::function<void()> onComplete) {
  Log().Info("TurnOnMixMode");
  GetGameObject().SetActive(true);
  OnComplete = std::move(onComplete);
}

void UIMixPopup::PlayMixModeOnClick() {
  Click();
  GetGameObject().SetActive(false);
  // OnComplete is not run on this path; it stays stored until the next TurnOnMixMode replaces it.
  if (activeMixModeUI) {
    activeMixModeUI();
  } else {
    Log().Error("UIMixPopup: no mix screen is wired");
  }
}

void UIMixPopup::XbtnOnClick() {
  Click();
  GetGameObject().SetActive(false);
  // Emptied before the call, so a continuation that reopens the popup keeps its new callback.
  if (auto done = std::exchange(OnComplete, nullptr)) done();
}

}  // namespace game
