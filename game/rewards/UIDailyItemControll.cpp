/*
 * Shows one calendar prize and pays what it showed. `Setup` picks one of the display methods, and
 * each of them records the offer in `curType` and `prizeValue` as well as drawing it. The click
 * handler pays from those two fields alone, so a skin swapped for fallback coins is also paid as
 * coins.
 */
#include "rewards/UIDailyItemControll.h"

#include "assets/AssetDatabase.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/DataManager.h"
#include "rewards/SkinPrize.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

void SetActive(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

}  // namespace

void UIDailyItemControll::Start() {
  if (button != nullptr) button->onClick.AddListener([this] { OnButtonClick(); });
}

// `profile` must be set before this is called, as it is dereferenced without a check.
void UIDailyItemControll::Setup(const DailyRewardData& data, DailyItemState newState) {
  if (dayText != nullptr) dayText->text = "DAY " + std::to_string(data.Day);
  // This test has to come first: it also catches skin ids without a record, so the lookups
  // dereferenced in the branches below do not give null. An owned skin with a fallback value of
  // 200, for example, is offered as 200 coins.
  if (SkinPrize::IsOwned(*profile, data.PrizeType, data.Value)) {
    SetupCoin(data.FallbackIcon, data.FallbackPrizeValue);
  } else if (data.PrizeType == PrizeType::SkinBoy) {
    SetupBoySkin(*profile->GetBoySkinData(data.Value));
  } else if (data.PrizeType == PrizeType::SkinGirl) {
    SetupGirlSkin(*profile->GetGirlSkinData(data.Value));
  } else if (data.PrizeType == PrizeType::SkinArrow) {
    SetupArrowSkin(profile->GetArrowSkinData(data.Value)->ShopIcon, data.Value);
  } else {
    SetupCoin(data.Icon, data.Value);
  }
  UpdateState(newState);
}

void UIDailyItemControll::ShowCoinGroup(const std::string& icon, bool showNumber) {
  SetActive(coin, true);
  if (demoAnim != nullptr) demoAnim->GetGameObject().SetActive(false);
  if (coinIcon != nullptr) {
    coinIcon->sprite = assets != nullptr ? assets->LoadSprite(icon) : nullptr;
    coinIcon->SetNativeSize();
  }
  if (coinNum != nullptr) coinNum->GetGameObject().SetActive(showNumber);
}

void UIDailyItemControll::SetupCoin(const std::string& icon, int num) {
  curType = PrizeType::Coin;
  prizeValue = num;
  ShowCoinGroup(icon, true);
  if (coinNum != nullptr) coinNum->text = std::to_string(num);
}

// Arrows borrow the coin group to show their shop icon; the number stays hidden because the value
// is a skin id, not an amount.
void UIDailyItemControll::SetupArrowSkin(const std::string& icon, int skinId) {
  curType = PrizeType::SkinArrow;
  prizeValue = skinId;
  ShowCoinGroup(icon, false);
}

void UIDailyItemControll::ShowSkinPicture(PrizeType type, const AnimSkinData& data, float scale) {
  curType = type;
  prizeValue = data.SkinId;
  SetActive(coin, false);
  if (coinNum != nullptr) coinNum->GetGameObject().SetActive(false);
  // The offer is already recorded at this point, so the prize does not depend on the tile having a
  // picture.
  if (demoAnim == nullptr) return;
  engine::GameObject& picture = demoAnim->GetGameObject();
  picture.SetActive(true);
  picture.localScale = {scale, scale, 1.0f};
  demoAnim->sprite = assets != nullptr && !data.ExtraImage.empty()
                         ? assets->LoadSprite(data.ExtraImage.front())
                         : nullptr;
  demoAnim->SetNativeSize();
}

// The character is shown a little larger than the companion, as the two sizes of preview are.
void UIDailyItemControll::SetupBoySkin(const AnimSkinData& data) {
  ShowSkinPicture(PrizeType::SkinBoy, data, 1.0f);
}

void UIDailyItemControll::SetupGirlSkin(const AnimSkinData& data) {
  ShowSkinPicture(PrizeType::SkinGirl, data, 0.9f);
}

void UIDailyItemControll::UpdateState(DailyItemState newState) {
  state = newState;
  SetActive(curGroup, newState == DailyItemState::Claimable);
  SetActive(claimedGroup, newState == DailyItemState::Claimed);
  SetActive(lockGroup, newState == DailyItemState::Lock);
}

void UIDailyItemControll::OnButtonClick() {
  // Leaving Claimable hides `curGroup`, and the button inside it, before anything is paid, so a
  // second press cannot claim the same tile again.
  UpdateState(DailyItemState::Claimed);
  if (profile == nullptr) {
    Log().Error("UIDailyItemControll: no player profile to pay the prize into");
    return;
  }
  SkinPrize::Grant(*profile, curType, prizeValue);
  // The raised count makes this tile Claimed at the next refresh, while the time stamp below holds
  // the following tile back until a later date.
  profile->SetCurrentDailyRewardDay(profile->CurrentDailyRewardDay() + 1);
  profile->SetLastTimeGetDailyReward(profile->now());
}

}  // namespace game
