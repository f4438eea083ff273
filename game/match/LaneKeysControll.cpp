/*
 * Turns key events into touches on the lane buttons. A press is recorded in held_ only if its
 * button could be touched, and a release acts only on a recorded key, so each TouchUp sent here
 * follows a TouchDown. Disabling the component empties held_, so no lane stays pressed across
 * screens.
 */
#include "match/LaneKeysControll.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/ArrowButtonControll.h"
#include "match/UIGameplayControll.h"
#include "prefs/PreferenceStore.h"
#include "ui/PointerInput.h"
#include "ui/RectTransform.h"

namespace game {

void LaneKeysControll::OnEnable() {
  bindings_ = prefs != nullptr ? LaneBindings::Read(*prefs) : LaneBindings::Defaults();
  auto* input = GetEngine().GetSystem<engine::PointerInput>();
  if (input == nullptr) return;
  listener_ = input->onKey.AddListener([this](const engine::KeyEvent& key) { OnKey(key); });
}

void LaneKeysControll::OnDisable() {
  // The listener goes first, so no key event can add to held_ while it is being emptied.
  if (auto* input = GetEngine().GetSystem<engine::PointerInput>()) {
    input->onKey.RemoveListener(listener_);
  }
  listener_ = 0;
  // The screen is going away: let go of every lane, as lifted fingers would.
  while (!held_.empty()) Release(held_.begin()->first);
}

void LaneKeysControll::OnKey(const engine::KeyEvent& key) {
  if (key.repeat) return;
  if (key.key == engine::KeyCode::Escape) {
    if (key.down) Escape();
    return;
  }
  const int lane = LaneOf(key.key);
  if (lane < 0) return;
  if (key.down) {
    Press(key.key, lane);
  } else {
    Release(key.key);
  }
}

void LaneKeysControll::Press(engine::KeyCode key, int lane) {
  if (held_.contains(key)) return;  // a second down without its up
  ArrowButtonControll* button = buttons[static_cast<std::size_t>(lane)];
  // A refused press is not recorded: its later key up does nothing, and keeping the key down until
  // a panel closes does not press the lane.
  if (button == nullptr || !Touchable(*button)) return;
  held_[key] = lane;
  button->TouchDown();
}

void LaneKeysControll::Release(engine::KeyCode key) {
  auto it = held_.find(key);
  if (it == held_.end()) return;
  ArrowButtonControll* button = buttons[static_cast<std::size_t>(it->second)];
  // Erased before the touch up and even when the button is null, which is what lets the loop in
  // OnDisable end. Touchable is not asked again, so a hold is let go even under a panel that
  // opened meanwhile.
  held_.erase(it);
  if (button != nullptr) button->TouchUp();
}

void LaneKeysControll::Escape() {
  if (gameplay == nullptr) return;
  if (gameplay->PauseUI != nullptr && gameplay->PauseUI->ActiveInHierarchy()) {
    gameplay->Resume();
  } else {
    // The match itself ignores a pause in its first seconds or once its notes are over.
    gameplay->PauseGame();
  }
}

bool LaneKeysControll::Touchable(const ArrowButtonControll& button) const {
  const engine::GameObject& object = button.GetGameObject();
  if (!object.ActiveInHierarchy()) return false;
  const auto* rect = object.GetComponent<engine::RectTransform>();
  const auto* input = GetEngine().GetSystem<engine::PointerInput>();
  if (rect == nullptr || input == nullptr) return false;
  const auto corners = rect->WorldCorners();
  const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  // The hit may be a child drawn on the button, so its parents are climbed until the button turns
  // up. A panel on top leads up a chain without the button, and the press is refused.
  for (const engine::GameObject* hit = input->Raycast(centre); hit != nullptr;
       hit = hit->Parent()) {
    if (hit == &object) return true;
  }
  return false;
}

}  // namespace game
