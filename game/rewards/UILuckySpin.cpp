/*
 * Runs a spin from button press to payout. Both spin buttons end in `StartSpin`, which draws the
 * segment, saves it in the profile and hands the payment to the wheel as a callback.
 * `curPrizeState` runs parallel to the prize records and tells `GetReward` whether a segment pays
 * its own prize or the fallback. Until the callback has run, `isSpinning` blocks another spin, the
 * back button and the payment of a pending prize.
 */
#include "rewards/UILuckySpin.h"

#include "assets/AssetDatabase.h"
#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "core/Random.h"
#include "panels/RewardedVideo.h"
#include "profile/Constants.h"
#include "profile/DataManager.h"
#include "profile/Timer.h"
#include "rewards/LuckySpinAnim.h"
#include "rewards/SkinPrize.h"
#include "rewards/UILuckySpinItem.h"
#include "services/AdManager.h"
#include "services/AnalyticsService.h"
#include "ui/Button.h"

namespace game {

namespace {

void Click() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
}

}  // namespace

// The thresholds are expected as running totals in ascending order: with 0.1, 0.3 and 1.0, a draw
// of 0.25 gives index 1 and a draw of exactly 0.1 gives index 0.
int UILuckySpin::PrizeIndexFor(const std::vector<SpinData>& records, float r) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (r <= records[i].Chance) return static_cast<int>(i);
  }
  return 0;
}

void UILuckySpin::Start() {
  if (freeSpinButton != nullptr)
    freeSpinButton->onClick.AddListener([this] { OnSpinButtonClick(); });
  if (videoSpinButton != nullptr) {
    videoSpinButton->onClick.AddListener([this] { OnAdSpinButtonClick(); });
  }
  if (backButton != nullptr) backButton->onClick.AddListener([this] { OnBackButtonClick(); });
}

void UILuckySpin::OnEnable() {
  CheckFreeSpin();
  // The prize states must be filled before a pending prize is paid, because `GetReward` treats an
  // index beyond `curPrizeState` as invalid and clears it unpaid.
  SetupPrize();
  PayPendingPrize();
}

void UILuckySpin::SetFreeReady(bool ready) {
  if (freeSpinButton != nullptr) freeSpinButton->interactable = ready;
  if (freeImage != nullptr) freeImage->SetActive(ready);
  if (freeSpinCountDown != nullptr) freeSpinCountDown->GetGameObject().SetActive(!ready);
}

void UILuckySpin::CheckFreeSpin() {
  // Switched off first, so the button stays disabled when there is no profile to ask for the
  // remaining time.
  if (freeSpinButton != nullptr) freeSpinButton->interactable = false;
  if (profile == nullptr) {
    Log().Error("UILuckySpin: no player profile");
    return;
  }
  const int left = profile->GetTimeSpinLeft();
  if (left > 0) {
    StartTimerFreeSpin(left);
  } else {
    SetFreeReady(true);
  }
}

void UILuckySpin::StartTimerFreeSpin(int second) {
  SetFreeReady(false);
  if (freeSpinCountDown == nullptr) return;
  freeSpinCountDown->CountDown(second, [this] {
    Log().Info("countdown finish ");
    SetFreeReady(true);
  });
}

bool UILuckySpin::TakeRecords() {
  // Once taken, the records are kept, so the draw, the labels and the payout all work from the
  // same list.
  if (!spinRewardData && profile != nullptr && profile->isDataLoaded && profile->SpinData) {
    spinRewardData = profile->SpinData;
  }
  return spinRewardData.has_value();
}

void UILuckySpin::SetupPrize() {
  if (!TakeRecords()) {
    Log().Warning("UILuckySpin: the spin prizes are not loaded yet");
    return;
  }
  curPrizeState.clear();
  const auto& records = spinRewardData->SpinPrizeData;
  // A state is pushed for each record, even one without a label, so that an index means the same
  // segment in `curPrizeState` and in the records.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const SpinData& data = records[i];
    UILuckySpinItem* item = i < items.size() ? items[i] : nullptr;
    const auto sprite = [this](const std::string& path) {
      return assets != nullptr ? assets->LoadSprite(path) : nullptr;
    };
    if (data.PrizeType == PrizeType::Coin) {
      if (item != nullptr) item->Setup(sprite(data.Icon), data.Value);
      curPrizeState.push_back(PrizeState::Default);
    } else if (SkinPrize::IsOwned(*profile, data.PrizeType, data.Value)) {
      if (item != nullptr) item->Setup(sprite(data.FallbackIcon), data.FallbackPrizeValue);
      curPrizeState.push_back(PrizeState::Fallback);
    } else {
      if (item != nullptr) item->Setup(sprite(data.Icon));
      curPrizeState.push_back(PrizeState::Default);
    }
  }
}

void UILuckySpin::OnSpinButtonClick() {
  if (isSpinning) return;
  Click();
  StartSpin();
  LogEvent("btn_free_spin");
}

void UILuckySpin::OnAdSpinButtonClick() {
  if (isSpinning) return;
  LogEvent("btn_ads_spin");
  Click();
  RewardedVideo::ShowOrNotice([this](int) { StartSpin(); }, "luckySpin", Log());
}

void UILuckySpin::StartSpin() {
  if (isSpinning) return;  // a late video reward while the wheel turns is not a second spin
  if (!TakeRecords() || profile == nullptr || spinAnim == nullptr) {
    Log().Error("UILuckySpin: cannot spin without the prizes, the profile and the wheel");
    return;
  }
  isSpinning = true;
  // A video spin restarts the free-spin wait too, since it also passes through here.
  profile->SetTimeSpin();
  StartTimerFreeSpin(Constants::FREE_REWARD_COUNT_DOWN_TIME);
  const int index = GetRandomPrize();
  // Saved before the wheel moves: if the turn does not finish, the segment is still there for
  // `PayPendingPrize`.
  profile->SetPendingSpinPrize(index);
  spinAnim->PlaySpinAnim(index, [this, index] {
    GetReward(index);
    isSpinning = false;
  });
}

int UILuckySpin::GetRandomPrize() {
  if (!TakeRecords()) return 0;
  return PrizeIndexFor(spinRewardData->SpinPrizeData, Rng().Range(0.0f, 1.0f));
}

void UILuckySpin::GetReward(int index) {
  if (profile == nullptr || !TakeRecords()) return;
  const auto& records = spinRewardData->SpinPrizeData;
  if (index < 0 || index >= static_cast<int>(records.size()) ||
      index >= static_cast<int>(curPrizeState.size())) {
    Log().Error("UILuckySpin: no segment " + std::to_string(index) + " to pay");
    // Cleared although nothing is paid, or the same invalid index would come back at the next
    // opening.
    profile->SetPendingSpinPrize(-1);
    return;
  }
  if (curPrizeState[index] == PrizeState::Fallback) {
    GetFallbackReward(records[index]);
  } else {
    GetDefaultReward(records[index]);
  }
  profile->SetPendingSpinPrize(-1);
}

void UILuckySpin::GetDefaultReward(const SpinData& data) {
  SkinPrize::Grant(*profile, data.PrizeType, data.Value);
  // A won skin now shows its fallback coins.
  if (data.PrizeType != PrizeType::Coin) SetupPrize();
}

void UILuckySpin::GetFallbackReward(const SpinData& data) {
  profile->SetCoin(profile->Coin() + data.FallbackPrizeValue);
}

void UILuckySpin::PayPendingPrize() {
  // During a turn the pending segment belongs to the wheel's callback; paying it here when the
  // panel is enabled again would pay it twice.
  if (profile == nullptr || isSpinning) return;
  const int pending = profile->PendingSpinPrize();
  // Segment 0 is a real prize, so only a negative value means that nothing is pending.
  if (pending < 0) return;
  Log().Info("UILuckySpin: paying the prize of a spin cut short, segment " +
             std::to_string(pending));
  GetReward(pending);
}

void UILuckySpin::OnBackButtonClick() {
  if (isSpinning) return;
  Click();
  if (AdManager::Instance != nullptr) AdManager::Instance->ShowInterstitialAd("spin_back");
  GetGameObject().SetActive(false);
}

void UILuckySpin::LogEvent(const char* name) const {
  if (analytics != nullptr) analytics->LogEvent(name);
}

}  // namespace game
