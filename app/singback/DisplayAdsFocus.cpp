/*
 * Translates the focus flag into the ad service's own state; without that service in the engine,
 * nothing happens.
 */
#include "DisplayAdsFocus.h"

#include "core/Engine.h"
#include "services/HouseDisplayAds.h"

namespace singback {

void DisplayAdsFocus::Report(engine::Engine& engine, bool foreground) {
  if (auto* ads = engine.GetSystem<engine::HouseDisplayAds>()) {
    ads->NotifyAppState(foreground ? engine::AppState::Foreground : engine::AppState::Background);
  }
}

}  // namespace singback
