/*
 * Wires the back button on Awake; a click plays the sound, then either hides this object when it
 * is an overlay or asks the router for the home screen.
 */
#include "screens/UIPlaceholderControll.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "screens/UIControll.h"
#include "ui/Button.h"

namespace game {

void UIPlaceholderControll::Awake() {
  if (backButton != nullptr) backButton->onClick.AddListener([this] { OnClickBack(); });
}

void UIPlaceholderControll::OnClickBack() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
  if (isOverlay) {
    GetGameObject().SetActive(false);
  } else if (UIControll::Ins != nullptr) {
    UIControll::Ins->ActiveHomeUI(true);
  }
}

}  // namespace game
