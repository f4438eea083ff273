#include "screens/StartMatchOnLaunch.h"

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "screens/UIControll.h"

namespace game {

void StartMatchOnLaunch::Start() {
  UIControll* router = UIControll::Ins;
  if (router == nullptr) {
    Log().Error("StartMatchOnLaunch: no screen router; the match does not start");
    return;
  }
  const std::optional<int> index = songIndex ? songIndex() : std::nullopt;
  if (!index) {
    Log().Error("StartMatchOnLaunch: the song is not in this catalog; the match does not start");
    if (onNoSong) onNoSong();
    return;
  }
  // Through the mode's song list, as a player would come: that screen closes the home screen,
  // and the match screen closes it in turn.
  switch (mode) {
    case GameMode::MixChar:
      router->ActiveMixModeUI();
      break;
    case GameMode::PvP:
      router->ActivePvPUI();
      break;
    case GameMode::Normal:
      router->ActiveFreeModeUI();
      break;
  }
  router->isStoryMode = false;
  router->currentSongIndex = *index;
  router->CurGameMode = mode;
  if (mode == GameMode::MixChar) {
    router->MixDiff = difficulty;
  } else {
    router->freeDiff = difficulty;
  }
  if (AudioManager::Ins != nullptr) AudioManager::Ins->MuteMusic();
  router->ActiveGamePlayUI();
}

}  // namespace game
