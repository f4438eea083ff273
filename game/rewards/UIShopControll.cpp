/*
 * Runs the skin shop: one list of tiles is refilled for whichever tab is open, and a demo shows
 * the chosen skin. OpenTab reads the skin records and each skin's state from the profile and hands
 * every tile two callbacks, which lead back to OnShopItemSelect and OnShopItemUnlock. Those two
 * move the highlight and the equipped mark between tiles through curSelectItem and curEquipItem,
 * and write the choice to the profile. The tiles change their own look before or after calling
 * back, so the handlers here only correct the other tiles. OnEnable and Back frame a visit with a
 * fade, and isAnimRunning keeps Back from starting during one.
 */
#include "rewards/UIShopControll.h"

#include <string>
#include <utility>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/DataManager.h"
#include "rewards/SkinPreview.h"
#include "rewards/UIShopInfoControll.h"
#include "services/AdManager.h"
#include "services/BannerAdManager.h"
#include "skeleton/SkeletonAnimation.h"
#include "tween/TweenSystem.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace game {

namespace {
using State = UIShopItemControll::ShopItemState;

void Show(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}
void Show(engine::Button* button, bool on) {
  if (button != nullptr) button->GetGameObject().SetActive(on);
}
void Click() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
}
}  // namespace

// The tab sounds are played in these handlers and not in the On...ButtonClick methods, because
// OnEnable calls OnBoyButtonClick itself and must open the tab silently. Back and
// OnInfoButtonClick play their own click; Back does so only once it has accepted the tap.
void UIShopControll::Start() {
  const auto hook = [](engine::Button* button, std::function<void()> handler) {
    if (button != nullptr) button->onClick.AddListener(std::move(handler));
  };
  hook(boyButton, [this] {
    Click();
    OnBoyButtonClick();
  });
  hook(girlButton, [this] {
    Click();
    OnGirlButtonClick();
  });
  hook(arrowButton, [this] {
    Click();
    OnArrowButtonClick();
  });
  hook(backButton, [this] { Back(); });
  hook(infoButton, [this] { OnInfoButtonClick(); });
}

// The flag is set before Fade because Fade may call its callback at once, when there is no image
// to fade; set afterwards, it would stay true and Back would never work. Touches pass through this
// fade, so tiles and tabs can be used while the black clears, but Back is ignored until it ends.
void UIShopControll::OnEnable() {
  isAnimRunning = true;
  Fade(1.0f, 0.0f, false, [this] {
    isAnimRunning = false;
    Show(blackPanel, false);
  });
  OnBoyButtonClick();
  if (profile != nullptr && profile->IsFirstTimeOpenShop()) {
    Log().Info("Open");
    profile->SetIsFirstTimeOpenShop(false);
    if (shopInfo != nullptr) shopInfo->Setup();
  } else if (shopInfo != nullptr) {
    shopInfo->GetGameObject().SetActive(false);
  }
}

void UIShopControll::OnBoyButtonClick() {
  OpenTab(ShopType::Boy);
}
void UIShopControll::OnGirlButtonClick() {
  OpenTab(ShopType::Girl);
}
void UIShopControll::OnArrowButtonClick() {
  OpenTab(ShopType::Arrow);
}

// Both current-tile pointers are cleared first, since the same tiles are about to stand for other
// skins. The open tab shows its marker in place of its button. The profile checks here also cover
// EquippedId and IsOwned, which use the profile without a check of their own.
void UIShopControll::OpenTab(ShopType type) {
  curShopType = type;
  Show(boyButton, type != ShopType::Boy);
  Show(boySelect, type == ShopType::Boy);
  Show(girlButton, type != ShopType::Girl);
  Show(girlSelect, type == ShopType::Girl);
  Show(arrowButton, type != ShopType::Arrow);
  Show(arrowSelect, type == ShopType::Arrow);
  curSelectItem = nullptr;
  curEquipItem = nullptr;
  if (profile == nullptr || !profile->isDataLoaded || !profile->AnimSkinData ||
      !profile->ArrowSkinData) {
    Log().Warning("UIShopControll: the skins are not loaded yet; the shop shows none");
    HideTilesFrom(0);
    return;
  }
  const int equipped = EquippedId(type);
  const auto onSelect = [this](int id, UIShopItemControll& item) { OnShopItemSelect(id, item); };
  const auto onUnlock = [this](int id, UIShopItemControll& item) { OnShopItemUnlock(id, item); };
  // The equipped id wins over ownership: a skin that is equipped is shown as Selected without
  // asking whether it is unlocked.
  const auto stateOf = [&](int id) {
    if (id == equipped) return State::Selected;
    return IsOwned(type, id) ? State::Unlock : State::Lock;
  };
  std::size_t count = 0;
  if (type == ShopType::Arrow) {
    const auto& records = profile->ArrowSkinData->ArrowData;
    for (; count < records.size(); ++count) {
      UIShopItemControll& tile = Tile(count);
      tile.SetData(records[count], stateOf(records[count].SkinId), onSelect, onUnlock);
      if (tile.curState == State::Selected) curEquipItem = &tile;
    }
  } else {
    const auto& records = type == ShopType::Boy ? profile->AnimSkinData->BoySkinData
                                                : profile->AnimSkinData->GirlSkinData;
    for (; count < records.size(); ++count) {
      UIShopItemControll& tile = Tile(count);
      tile.SetData(records[count], type, stateOf(records[count].SkinId), onSelect, onUnlock);
      if (tile.curState == State::Selected) curEquipItem = &tile;
    }
  }
  // A tab with fewer skins than an earlier one leaves tiles over: after 12 boys, 5 arrows fill
  // tiles 0 to 4, and 5 to 11 are hidden.
  HideTilesFrom(count);
  SetDemo(equipped);
}

// Tiles are made in order until index i exists, each told the position it will have in shopItems:
// with 3 tiles present, asking for i = 5 makes 3, 4 and 5. Without a prefab function or a parent
// none are made, and at() throws for a missing index.
UIShopItemControll& UIShopControll::Tile(std::size_t i) {
  while (shopItems.size() <= i && shopItemPrefab && shopItemParent != nullptr) {
    shopItems.push_back(&shopItemPrefab(*shopItemParent, static_cast<int>(shopItems.size())));
  }
  UIShopItemControll& tile = *shopItems.at(i);
  tile.GetGameObject().SetActive(true);
  return tile;
}

void UIShopControll::HideTilesFrom(std::size_t count) {
  for (std::size_t i = count; i < shopItems.size(); ++i)
    shopItems[i]->GetGameObject().SetActive(false);
}

// The tapped tile has already highlighted itself, and marked itself Selected if it was owned. This
// takes the highlight from the previous tile, shows the skin in the demo and, for an owned skin
// not yet equipped, moves the equipped mark and saves the choice. A second tap on the same tile
// changes nothing here.
void UIShopControll::OnShopItemSelect(int skinId, UIShopItemControll& item) {
  if (curSelectItem == &item) return;
  Hide(curSelectItem);
  curSelectItem = &item;
  SetDemo(skinId);
  if (skinId == EquippedId(curShopType)) return;
  // A locked skin is only tried on in the demo.
  if (!IsOwned(curShopType, skinId)) return;
  // The old tile goes back to Unlock, not Lock, so it can be tapped to equip again. The comparison
  // keeps the new tile from losing its own mark.
  if (curEquipItem != nullptr && curEquipItem != &item)
    curEquipItem->UpdateItemState(State::Unlock);
  curEquipItem = &item;
  Equip(curShopType, skinId);
}

// Reached after a purchase and after the last needed video. The profile must record the unlock
// before Equip selects the skin. The highlight is removed only from another tile, because the new
// one has already switched its own on.
void UIShopControll::OnShopItemUnlock(int skinId, UIShopItemControll& item) {
  if (curEquipItem != nullptr && curEquipItem != &item)
    curEquipItem->UpdateItemState(State::Unlock);
  curEquipItem = &item;
  if (curSelectItem != &item) Hide(curSelectItem);
  curSelectItem = &item;
  if (profile != nullptr) {
    switch (curShopType) {
      case ShopType::Boy:
        profile->UnlockBoySkin(skinId);
        break;
      case ShopType::Girl:
        profile->UnlockGirlSkin(skinId);
        break;
      case ShopType::Arrow:
        profile->UnlockArrowSkin(skinId);
        break;
    }
  }
  Equip(curShopType, skinId);
  SetDemo(skinId);
}

// Looks the id up in the open tab's records, so curShopType must already be set. An id without a
// record is logged, and the previous demo stays on screen.
void UIShopControll::SetDemo(int skinId) {
  if (profile == nullptr) return;
  if (curShopType == ShopType::Arrow) {
    if (const ArrowSkinData* record = profile->GetArrowSkinData(skinId)) {
      SetImageDemo(record->ShopIcon);
      return;
    }
  } else {
    const AnimSkinData* record = curShopType == ShopType::Boy ? profile->GetBoySkinData(skinId)
                                                              : profile->GetGirlSkinData(skinId);
    if (record != nullptr) {
      SetAnimDemo(*record);
      return;
    }
  }
  Log().Error("UIShopControll: no skin has id " + std::to_string(skinId) + " in this tab");
}

// The character and the arrow picture share the demo's place, so each of the two setters hides the
// other's object first. Girls and boys differ in scale and in the name of the animation played.
void UIShopControll::SetAnimDemo(const AnimSkinData& skinData) {
  if (demoImage != nullptr) demoImage->GetGameObject().SetActive(false);
  if (demoAnim == nullptr) return;
  demoAnim->GetGameObject().SetActive(true);
  const bool girl = curShopType == ShopType::Girl;
  demoAnim->SetScaleX(girl ? girlDemoScale : boyDemoScale);
  demoAnim->SetScaleY(girl ? girlDemoScale : boyDemoScale);
  SkinPreview::Show(*demoAnim, art.skeleton ? art.skeleton(skinData.SkinAnimAsset) : nullptr,
                    skinData.SkinName, girl ? "animation" : "idle");
}

void UIShopControll::SetImageDemo(const std::string& arrowIcon) {
  if (demoAnim != nullptr) demoAnim->GetGameObject().SetActive(false);
  if (demoImage == nullptr) return;
  demoImage->GetGameObject().SetActive(true);
  demoImage->sprite = art.sprite ? art.sprite(arrowIcon) : nullptr;
}

// The shop stays active under the darkening panel, which blocks touches, and is switched off only
// when the screen is black. The flag is cleared last, so a second Back cannot start in between. If
// there is no image to fade, all of this happens within the call.
void UIShopControll::Back() {
  if (isAnimRunning) return;
  isAnimRunning = true;
  Click();
  Fade(0.0f, 1.0f, true, [this] {
    if (AdManager::Instance != nullptr) AdManager::Instance->ShowInterstitialAd("back");
    Show(blackPanel, false);
    GetGameObject().SetActive(false);
    // Back to the home screen's collapsible banner (the lobby under the shop keeps the same).
    if (BannerAdManager::Instance != nullptr) BannerAdManager::Instance->ShowBanner();
    if (AdManager::Instance != nullptr) AdManager::Instance->HideBanner(1);
    isAnimRunning = false;
  });
}

void UIShopControll::OnInfoButtonClick() {
  Click();
  if (shopInfo != nullptr) shopInfo->Setup();
}

// Needs a profile. The final return covers only a value outside the enum.
int UIShopControll::EquippedId(ShopType type) const {
  switch (type) {
    case ShopType::Boy:
      return profile->SelectedBoySkinID();
    case ShopType::Girl:
      return profile->SelectedGirlSkinID();
    case ShopType::Arrow:
      return profile->SelectedArrowSkinID();
  }
  return 0;
}

// An id without a record counts as not owned, so it can be tried at most and never equipped by a
// tap.
bool UIShopControll::IsOwned(ShopType type, int skinId) const {
  if (type == ShopType::Arrow) {
    const ArrowSkinData* record = profile->GetArrowSkinData(skinId);
    return record != nullptr && profile->IsUnlockedArrowSkin(*record);
  }
  const AnimSkinData* record =
      type == ShopType::Boy ? profile->GetBoySkinData(skinId) : profile->GetGirlSkinData(skinId);
  if (record == nullptr) return false;
  return type == ShopType::Boy ? profile->IsUnlockedBoySkin(*record)
                               : profile->IsUnlockedGirlSkin(*record);
}

// Writes to the profile only; the callers move the equipped mark on the tiles.
void UIShopControll::Equip(ShopType type, int skinId) {
  if (profile == nullptr) return;
  switch (type) {
    case ShopType::Boy:
      profile->SelectBoySkin(skinId);
      break;
    case ShopType::Girl:
      profile->SelectGirlSkin(skinId);
      break;
    case ShopType::Arrow:
      profile->SelectArrowSkin(skinId);
      break;
  }
}

// Runs the panel's alpha from one value to the other and then calls onDone; Fade(1, 0) starts
// fully black and is clear after kFadeSeconds. The colour is set before the tween is made, so its
// getter starts from the right alpha. Without a panel or image onDone runs immediately, so callers
// must have their state ready beforehand.
void UIShopControll::Fade(float from, float to, bool blockTouches, std::function<void()> onDone) {
  engine::Image* image =
      blackPanel != nullptr ? blackPanel->GetComponent<engine::Image>() : nullptr;
  if (image == nullptr) {
    onDone();
    return;
  }
  auto& tweens = engine::TweenSystem::Of(GetEngine());
  // An earlier fade still running would write to the same alpha as the new one.
  tweens.KillTweensOf(*image);
  blackPanel->SetActive(true);
  image->raycastTarget = blockTouches;
  image->color = engine::Color{0.0f, 0.0f, 0.0f, from};
  tweens
      .To(
          engine::TweenTarget(*image), [image] { return image->color.a; },
          [image](float a) { image->color.a = a; }, to, kFadeSeconds)
      .OnComplete(std::move(onDone));
}

void UIShopControll::Hide(UIShopItemControll* item) const {
  if (item != nullptr) item->UnSelect();
}

}  // namespace game
