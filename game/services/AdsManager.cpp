/*
 * Reads `dontDestroy` only in Awake, so setting it later changes nothing.
 */
#include "services/AdsManager.h"

#include "core/Singleton.h"

namespace game {

void AdsManager::Awake() {
  if (dontDestroy) engine::KeepAcrossSceneLoads(*this);
}

}  // namespace game
