/*
 * Opens the rating prompt with a continuation and sends both buttons through one closing step.
 * That step hides the prompt before it runs the continuation, so whatever comes next starts with
 * the prompt gone.
 */
#include "panels/UIRateControll.h"

#include <utility>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "services/StaticClass.h"
#include "ui/Button.h"

namespace game {

namespace {

void Click() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
}

}  // namespace

void UIRateControll::Start() {
  if (RateButton != nullptr) RateButton->onClick.AddListener([this] { OnRateButtonClick(); });
  if (LaterButton != nullptr) LaterButton->onClick.AddListener([this] { OnLaterButtonClick(); });
}

void UIRateControll::TurnOnRate(std::function<void()> onComplete) {
  Log().Info("TurnOnRate");
  GetGameObject().SetActive(true);
  // Replaces a continuation still waiting from an earlier opening; the earlier one is then never
  // run.
  OnComplete = std::move(onComplete);
}

void UIRateControll::OnRateButtonClick() {
  Click();
  if (appStore != nullptr && prefs != nullptr) {
    StaticClass::RateApp(*appStore, *prefs);
  } else {
    Log().Error("UIRateControll: no app store or preference store is wired; nothing is rated");
  }
  // Reached even when the rating could not be made, so a wiring error does not strand the player
  // in the prompt.
  Close();
}

void UIRateControll::OnLaterButtonClick() {
  Click();
  Close();
}

void UIRateControll::Close() {
  GetGameObject().SetActive(false);
  // Taken out first: the continuation may open this prompt again with a new one.
  if (auto done = std::exchange(OnComplete, nullptr)) done();
}

}  // namespace game
