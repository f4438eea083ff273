/*
 * Tries the ad manager first and falls back to the no-ads notice, or to a log warning when that is
 * missing too.
 */
#include "panels/RewardedVideo.h"

#include <utility>

#include "core/Logger.h"
#include "services/AdManager.h"
#include "services/GamePlayController.h"

namespace game {

bool RewardedVideo::ShowOrNotice(std::function<void(int)> onRewarded, const std::string& placement,
                                 engine::Logger& log, std::function<void()> onClosed) {
  AdManager* ads = AdManager::Instance;
  // Both callbacks are moved into this call, so after a refusal the caller must act on the false
  // result itself.
  if (ads != nullptr &&
      ads->ShowRewardedAd(std::move(onRewarded), placement, std::move(onClosed))) {
    log.Info("Show succcesfull");
    return true;
  }
  if (GamePlayController::Ins != nullptr) {
    GamePlayController::Ins->ShowNoAds();
  } else {
    log.Warning("No video for \"" + placement + "\" and no no-ads notice to say so");
  }
  return false;
}

}  // namespace game
