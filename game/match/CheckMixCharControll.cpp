/*
 * Turns the arrow heads that enter the area into turn changes, with the driver's turnPlayer as the
 * memory of whose head came last. Other tags are dropped before the driver is needed.
 */
#include "match/CheckMixCharControll.h"

#include "core/GameObject.h"
#include "core/Logger.h"
#include "match/UIGameplayControll.h"
#include "physics2d/Collider2D.h"
#include "profile/Constants.h"

namespace game {

void CheckMixCharControll::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject& object = other.GetGameObject();
  const bool player = object.CompareTag(Constants::TAG_ARROW);
  if (!player && !object.CompareTag(Constants::TAG_ARROW_OPPONENT)) return;
  if (gameplay == nullptr) {
    Log().Error("CheckMixCharControll: no match driver is wired; the opponents do not change");
    return;
  }
  if (player) {
    // turnPlayer still holds the previous head's side here, so a run of heads from one side calls
    // the driver once.
    if (!gameplay->turnPlayer) gameplay->ChangeCharBack();
    gameplay->turnPlayer = true;
  } else {
    if (gameplay->turnPlayer) gameplay->ChangeCharFont();
    gameplay->turnPlayer = false;
  }
}

}  // namespace game
