/*
 * Shows one skin and turns taps on it into a preview, a purchase or a rewarded video. SetData
 * picks the character or arrow picture and passes the rest to Fill, which stores the callbacks and
 * sets the visible state. Taps change this tile's own look and then report to the shop through
 * onButtonClick or onUnlock; coins and video counts go straight to the profile. Tiles are refilled
 * for other skins, so a video's result is matched against the skin it was started for before the
 * tile reacts.
 */
#include "rewards/UIShopItemControll.h"

#include <string>
#include <utility>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "panels/RewardedVideo.h"
#include "profile/AnimSkinData.h"
#include "profile/ArrowSkinData.h"
#include "profile/DataManager.h"
#include "rewards/SkinPreview.h"
#include "services/AnalyticsService.h"
#include "skeleton/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {
void Show(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}
void Click() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
}
}  // namespace

const char* ShopEventWord(ShopType type) {
  switch (type) {
    case ShopType::Boy:
      return "boyfriend";
    case ShopType::Girl:
      return "girlfriend";
    case ShopType::Arrow:
      return "arrow";
  }
  return "arrow";
}

void UIShopItemControll::Start() {
  if (button != nullptr) button->onClick.AddListener([this] { OnButtonClick(); });
  if (coinButton != nullptr) coinButton->onClick.AddListener([this] { OnCoinButtonClick(); });
  if (videoButton != nullptr) videoButton->onClick.AddListener([this] { OnVideoButtonClick(); });
}

// curShopType has to be set before Fill, which uses it to look up the videos watched. The icon is
// hidden because the tile may have shown an arrow before.
void UIShopItemControll::SetData(const AnimSkinData& data, ShopType type, ShopItemState state,
                                 Callback onClick, Callback onUnlocked) {
  curShopType = type;
  if (icon != nullptr) icon->GetGameObject().SetActive(false);
  if (skeletonAnim != nullptr) {
    engine::GameObject& preview = skeletonAnim->GetGameObject();
    preview.SetActive(true);
    const float scale = type == ShopType::Girl ? girlPreviewScale : boyPreviewScale;
    skeletonAnim->SetScaleX(scale);
    skeletonAnim->SetScaleY(scale);
    SkinPreview::Show(*skeletonAnim, art.skeleton ? art.skeleton(data.SkinAnimAsset) : nullptr,
                      data.SkinName, type == ShopType::Girl ? "animation" : "idle");
  }
  Fill(data.SkinId, state, data.Price, data.AdsUnlockNum, std::move(onClick),
       std::move(onUnlocked));
}

void UIShopItemControll::SetData(const ArrowSkinData& data, ShopItemState state, Callback onClick,
                                 Callback onUnlocked) {
  curShopType = ShopType::Arrow;
  if (skeletonAnim != nullptr) skeletonAnim->GetGameObject().SetActive(false);
  if (icon != nullptr) {
    icon->GetGameObject().SetActive(true);
    icon->sprite = art.sprite ? art.sprite(data.ShopIcon) : nullptr;
  }
  Fill(data.SkinId, state, data.Price, data.AdsUnlockNum, std::move(onClick),
       std::move(onUnlocked));
}

// Clears the highlight left by the skin shown earlier. Price and video goal are stored only for a
// locked skin, as only the lock group uses them. numVideoUnlock must be set before ShowVideoCount,
// which prints it: 2 watched of 5 reads "2/5".
void UIShopItemControll::Fill(int id, ShopItemState state, int price, int videos, Callback onClick,
                              Callback onUnlocked) {
  onButtonClick = std::move(onClick);
  onUnlock = std::move(onUnlocked);
  skinId = id;
  UnSelect();
  UpdateItemState(state);
  if (state != ShopItemState::Lock) return;
  unlockPrice = price;
  numVideoUnlock = videos;
  if (priceText != nullptr) priceText->text = std::to_string(price);
  ShowVideoCount(VideosWatched(curShopType, id));
}

// Unlock shows neither group: an owned skin that is not worn has no lock and no mark.
void UIShopItemControll::UpdateItemState(ShopItemState state) {
  Show(lockGroup, state == ShopItemState::Lock);
  Show(curGroup, state == ShopItemState::Selected);
  curState = state;
}

void UIShopItemControll::UnSelect() {
  Show(selectGroup, false);
}

void UIShopItemControll::Select() {
  Show(selectGroup, true);
}

// An owned tile marks itself before the callback, and the shop then takes the mark from the tile
// that had it. A locked tile keeps its state and is only previewed.
void UIShopItemControll::OnButtonClick() {
  Select();
  if (curState == ShopItemState::Unlock) UpdateItemState(ShopItemState::Selected);
  if (onButtonClick) onButtonClick(skinId, *this);
}

void UIShopItemControll::OnCoinButtonClick() {
  Click();
  if (profile == nullptr) {
    Log().Error("UIShopItemControll: no profile to pay with");
    return;
  }
  // Having exactly the price is enough: with 100 coins and a price of 100 the skin is bought and 0
  // remain.
  if (profile->Coin() < unlockPrice) return;
  profile->SetCoin(profile->Coin() - unlockPrice);
  UpdateItemState(ShopItemState::Selected);
  Select();
  if (onUnlock) onUnlock(skinId, *this);
  LogEvent(std::string("unlock_") + ShopEventWord(curShopType) + "_coin_" + std::to_string(skinId));
}

void UIShopItemControll::OnVideoButtonClick() {
  Click();
  // Without an ad service there is no video to watch: the no-ads notice says so, and the skin
  // stays locked (it is never given away for a video nobody saw).
  const ShopType kind = curShopType;
  const int id = skinId;
  // The kind and id are copied now because the tile may show another skin when the video ends. The
  // life token guards against the tile being destroyed meanwhile: the callback then does nothing
  // instead of using a dead object.
  RewardedVideo::ShowOrNotice(
      [this, life = LifeToken(), kind, id](int) {
        if (!life.expired()) OnVideoRewarded(kind, id);
      },
      "skin_shop", Log());
}

// The video is counted first and the total read back from the profile, so the comparison below
// includes it.
void UIShopItemControll::OnVideoRewarded(ShopType kind, int id) {
  if (profile == nullptr) {
    Log().Error("UIShopItemControll: no profile to count the video in");
    return;
  }
  switch (kind) {
    case ShopType::Boy:
      profile->AddNumAdsWatchToUnlockBoySkin(id, 1);
      break;
    case ShopType::Girl:
      profile->AddNumAdsWatchToUnlockGirlSkin(id, 1);
      break;
    case ShopType::Arrow:
      profile->AddNumAdsWatchToUnlockArrowSkin(id, 1);
      break;
  }
  const int watched = VideosWatched(kind, id);
  LogEvent(std::string("rvads_unlock_") + ShopEventWord(kind) + "_success");
  // The tile may have been refilled by a tab change, or its skin bought with coins, while the
  // video ran. Its look and callbacks then no longer concern this reward.
  if (kind != curShopType || id != skinId || curState != ShopItemState::Lock) {
    Log().Warning("UIShopItemControll: a video for skin " + std::to_string(id) +
                  " came back after its tile changed; it is counted");
    return;
  }
  Select();
  // With a goal of 3, the second video shows "2/3" and the callback only previews the still locked
  // skin; the third one falls through to the unlock.
  if (watched < numVideoUnlock) {
    ShowVideoCount(watched);
    if (onButtonClick) onButtonClick(skinId, *this);
    return;
  }
  LogEvent(std::string("unlock_") + ShopEventWord(kind) + "_watchads_" + std::to_string(id));
  // The shop records the unlock and takes the mark from the previously equipped tile; this tile
  // then replaces its lock group with the mark.
  if (onUnlock) onUnlock(skinId, *this);
  UpdateItemState(ShopItemState::Selected);
}

int UIShopItemControll::VideosWatched(ShopType kind, int id) const {
  if (profile == nullptr) return 0;
  switch (kind) {
    case ShopType::Boy:
      return profile->NumAdsWatchToUnlockBoySkin(id);
    case ShopType::Girl:
      return profile->NumAdsWatchToUnlockGirlSkin(id);
    case ShopType::Arrow:
      return profile->NumAdsWatchToUnlockArrowSkin(id);
  }
  return 0;
}

void UIShopItemControll::ShowVideoCount(int watched) const {
  if (videoText != nullptr) {
    videoText->text = std::to_string(watched) + "/" + std::to_string(numVideoUnlock);
  }
}

void UIShopItemControll::LogEvent(const std::string& name) const {
  if (analytics != nullptr) analytics->LogEvent(name);
}

}  // namespace game
