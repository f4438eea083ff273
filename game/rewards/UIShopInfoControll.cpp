/*
 * Opens the shop's info popup by activating its object and closes it again from the close button,
 * which Awake connects to Close.
 */
#include "rewards/UIShopInfoControll.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "ui/Button.h"

namespace game {

void UIShopInfoControll::Awake() {
  if (closeButton != nullptr) closeButton->onClick.AddListener([this] { Close(); });
}

void UIShopInfoControll::Setup() {
  GetGameObject().SetActive(true);
}

void UIShopInfoControll::Close() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
  GetGameObject().SetActive(false);
}

}  // namespace game
