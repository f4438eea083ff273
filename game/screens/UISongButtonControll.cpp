/*
 * Hooks the click of the Button on its own object at Start; a click stores the index in the router
 * before opening the gameplay screen, which works from the router's fields.
 */
#include "screens/UISongButtonControll.h"

#include "core/GameObject.h"
#include "core/Logger.h"
#include "screens/UIControll.h"
#include "ui/Button.h"

namespace game {

void UISongButtonControll::Start() {
  if (auto* button = GetGameObject().GetComponent<engine::Button>()) {
    button->onClick.AddListener([this] { OnClick(); });
  } else {
    Log().Warning("UISongButtonControll: no button on " + GetGameObject().Name());
  }
}

void UISongButtonControll::OnClick() {
  if (UIControll::Ins == nullptr) return;
  UIControll::Ins->currentSongIndex = index;
  UIControll::Ins->ActiveGamePlayUI();
}

}  // namespace game
