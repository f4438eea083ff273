/*
 * Switches the notice object on; ShowNoAds never hides it, and without one wired it only logs.
 */
#include "services/GamePlayController.h"

#include "core/GameObject.h"
#include "core/Logger.h"

namespace game {

void GamePlayController::ShowNoAds() {
  if (noAds == nullptr) {
    Log().Warning("GamePlayController: no no-ads notice is wired; the player is not told");
    return;
  }
  noAds->SetActive(true);
}

}  // namespace game
