/*
 * Reads the stored choice afresh on each call, so Apply has to run after the preference is written
 * to show the new choice.
 */
#include "settings/FullscreenSetting.h"

#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"
#include "services/WindowMode.h"

namespace game {

bool FullscreenSetting::IsOn(const engine::PreferenceStore* prefs) {
  return prefs != nullptr && prefs->GetInt(Constants::FULLSCREEN, 0) != 0;
}

void FullscreenSetting::Apply(const engine::PreferenceStore* prefs, engine::WindowMode* mode) {
  if (mode != nullptr) mode->SetFullscreen(IsOn(prefs));
}

}  // namespace game
