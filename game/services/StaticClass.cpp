/*
 * Opens the page first and writes the preference second, returning early when the opening fails.
 */
#include "services/StaticClass.h"

#include "prefs/PreferenceStore.h"
#include "services/AppStore.h"

namespace game {

bool StaticClass::RateApp(engine::AppStore& store, engine::PreferenceStore& prefs) {
  if (!store.OpenStorePage()) return false;
  prefs.SetInt("IsRate", 1);
  return true;
}

}  // namespace game
