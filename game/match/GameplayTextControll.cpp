/*
 * Restarts a rating popup at its anchor each time the pool hands it out, then deactivates it from
 * a timed sequence.
 */
#include "match/GameplayTextControll.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "tween/TweenSystem.h"

namespace game {

void GameplayTextControll::OnObjectSpawn() {
  engine::GameObject& popup = GetGameObject();
  if (talkPos != nullptr) popup.SetParent(talkPos);
  popup.localPosition = {};
  popup.localScale = {0.0f, 0.0f, 0.0f};
  auto& tweens = engine::TweenSystem::Of(GetEngine());
  // Tweens left from an earlier use would fight the new ones over the same scale and position.
  tweens.KillTweensOf(popup);
  tweens.Scale(popup, engine::Vec3{1.0f, 1.0f, 1.0f}, 0.2f);
  // Ends at 0.4 s, before AutoHide's 0.5 s.
  tweens.MoveLocal(popup, engine::Vec3{0.0f, 0.2f, 5.0f}, 0.4f);
  if (popup.ActiveInHierarchy()) StartSequence(AutoHide());
}

engine::Sequence GameplayTextControll::AutoHide() {
  co_await engine::WaitSeconds{0.5f};
  GetGameObject().SetActive(false);
}

}  // namespace game
