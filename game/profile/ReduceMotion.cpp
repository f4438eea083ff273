/*
 * Reads the choice as an integer, where any nonzero value means on.
 */
#include "profile/ReduceMotion.h"

#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"

namespace game {

bool ReduceMotion::IsOn(const engine::PreferenceStore* prefs) {
  return prefs != nullptr && prefs->GetInt(Constants::REDUCE_MOTION, 0) != 0;
}

}  // namespace game
