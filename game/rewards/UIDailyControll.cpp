/*
 * Maps the profile's claim count and new-day check onto the calendar tiles, again on each enable.
 * Nothing is paid here: a tile handles its own claim and raises the count that is read at the next
 * refresh. Closing asks for an interstitial, hides the panel and then tells the owner through
 * `onClose`.
 */
#include "rewards/UIDailyControll.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/DataManager.h"
#include "services/AdManager.h"
#include "ui/Button.h"

namespace game {

using State = UIDailyItemControll::DailyItemState;

// With 3 days claimed and a new day, tiles 0 to 2 are Claimed, tile 3 is Claimable and later ones
// are Lock; without a new day tile 3 is Lock as well. At most one index can therefore be
// Claimable.
State UIDailyControll::StateOf(int index, int claimed, bool newDay) {
  if (index < claimed) return State::Claimed;
  if (index == claimed && newDay) return State::Claimable;
  return State::Lock;
}

void UIDailyControll::Start() {
  if (closeButton != nullptr) closeButton->onClick.AddListener([this] { XBtn(); });
}

void UIDailyControll::OnEnable() {
  Setup();
}

void UIDailyControll::Setup() {
  if (profile == nullptr || !profile->isDataLoaded || !profile->DailyRewardData) {
    // The panel opens before the records are in only in the first frames after launch: the
    // tiles stay locked rather than offer a prize that cannot be read yet.
    Log().Warning("UIDailyControll: the daily rewards are not loaded yet");
    for (UIDailyItemControll* item : dailyItems) item->UpdateState(State::Lock);
    return;
  }
  const auto& records = profile->DailyRewardData->DailyRewardData;
  if (records.size() < dailyItems.size()) {
    Log().Error("UIDailyControll: " + std::to_string(dailyItems.size()) + " tiles but " +
                std::to_string(records.size()) + " daily rewards");
  }
  const int claimed = profile->CurrentDailyRewardDay();
  const bool newDay = profile->CheckNewDay();
  // The smaller count bounds the loop, so a mismatch logged above does not index past the end of
  // either list.
  const std::size_t count = std::min(records.size(), dailyItems.size());
  for (std::size_t i = 0; i < count; ++i) {
    dailyItems[i]->Setup(records[i], StateOf(static_cast<int>(i), claimed, newDay));
  }
}

void UIDailyControll::XBtn() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
  if (AdManager::Instance != nullptr)
    AdManager::Instance->ShowInterstitialAd("Click Show Interstitial");
  GetGameObject().SetActive(false);
  if (onClose) onClose();
}

}  // namespace game
