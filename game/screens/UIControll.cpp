/*
 * Routes between the game's screens by switching their panels on and off, and keeps the banners
 * and menu music in step. Start picks the first screen from the stored first-launch flag: the home
 * screen, or the first song's match. Full screens close the others they replace, while popups such
 * as the shop or settings open over what is there. The panels, store and callbacks are wired from
 * outside before Start, and a missing panel is logged and skipped.
 */
#include "screens/UIControll.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "prefs/PreferenceStore.h"
#include "screens/UILoadingControll.h"
#include "services/AdManager.h"
#include "services/BannerAdManager.h"

namespace game {

void UIControll::Start() {
  GetEngine().SetTargetFrameRate(kTargetFrameRate);
  // Both a missing key and a missing store read as 0, which leads to the first-launch branch.
  const int firstTime = prefs != nullptr ? prefs->GetInt(UILoadingControll::kFirstTimeKey, 0) : 0;
  if (prefs == nullptr) Log().Error("UIControll: no preference store; treated as a first launch");
  // The menu music starts only where a menu stays on screen: not under a match that opens in
  // this very frame (the first launch's song 0, or the one asked for at launch).
  if (firstTime != 0) {
    ShowHome(false, !matchAtLaunch);
    return;
  }
  // The song choice is set before the match panel is shown, so it is in place when the panel
  // wakes.
  isStoryMode = false;
  freeDiff = 1;
  currentSongIndex = 0;
  Show(GamePlayUI, "GamePlayUI", true);
  if (AudioManager::Ins != nullptr) AudioManager::Ins->MuteMusic();
  if (BannerAdManager::Instance != nullptr) BannerAdManager::Instance->HideBanner();
  if (AdManager::Instance != nullptr) AdManager::Instance->ShowBanner(1);
}

void UIControll::ActiveHomeUI(bool isReloadBanner) {
  ShowHome(isReloadBanner, true);
}

// Start and ActiveHomeUI share this path; they differ in whether music may start. Popups are left
// as they are, since only the full screens are closed here.
void UIControll::ShowHome(bool isReloadBanner, bool music) {
  Show(HomeUI, "HomeUI", true);
  Show(FreeModeUI, "FreeModeUI", false);
  Show(PvPModeUI, "PvPModeUI", false);
  Show(StoryModeUI, "StoryModeUI", false);
  Show(GamePlayUI, "GamePlayUI", false);
  Show(MixModeUI, "MixModeUI", false);
  if (isReloadBanner && BannerAdManager::Instance != nullptr) {
    BannerAdManager::Instance->ShowBanner();
  }
  // The home screen hides banner 1, which MenuBanners shows for the song lists, so leaving a list
  // for home swaps it out.
  if (AdManager::Instance != nullptr) AdManager::Instance->HideBanner(1);
  // One check at a time: a later home visit restarts it rather than stacking another.
  if (dailyCheck_ != 0) StopSequence(dailyCheck_);
  // An id of 0 means no check is running. An inactive router starts none and stores 0, so the next
  // visit has nothing to stop.
  dailyCheck_ = IsActiveAndEnabled() ? StartSequence(CheckDailyNoti()) : 0;
  if (music && AudioManager::Ins != nullptr) AudioManager::Ins->PlayBGM("menu");
}

// Popups open without hiding the home panel, so its being active is not enough: each popup is
// tested too. The parents count through the hierarchy check, and an unwired panel counts as not
// shown.
bool UIControll::HomeInFront() const {
  const auto shown = [](const engine::GameObject* panel) {
    return panel != nullptr && panel->ActiveInHierarchy();
  };
  return shown(HomeUI) && !shown(SettingUI) && !shown(ShopUI) && !shown(DailyRewardUI) &&
         !shown(SpinUI) && !shown(PvPRecordUI);
}

void UIControll::ActiveStoryModeUI() {
  Show(StoryModeUI, "StoryModeUI", true);
  Show(HomeUI, "HomeUI", false);
  Show(GamePlayUI, "GamePlayUI", false);
  MenuBanners();
}

// The free, mix and PvP lists close one another, so the player can switch directly between them
// without passing through home.
void UIControll::ActiveFreeModeUI() {
  Show(FreeModeUI, "FreeModeUI", true);
  Show(HomeUI, "HomeUI", false);
  Show(GamePlayUI, "GamePlayUI", false);
  Show(PvPModeUI, "PvPModeUI", false);
  Show(MixModeUI, "MixModeUI", false);
  MenuBanners();
}

void UIControll::ActiveMixModeUI() {
  Show(MixModeUI, "MixModeUI", true);
  Show(FreeModeUI, "FreeModeUI", false);
  Show(HomeUI, "HomeUI", false);
  Show(GamePlayUI, "GamePlayUI", false);
  Show(PvPModeUI, "PvPModeUI", false);
  MenuBanners();
}

void UIControll::ActivePvPUI() {
  Show(PvPModeUI, "PvPModeUI", true);
  Show(FreeModeUI, "FreeModeUI", false);
  Show(HomeUI, "HomeUI", false);
  Show(GamePlayUI, "GamePlayUI", false);
  Show(MixModeUI, "MixModeUI", false);
  MenuBanners();
}

// The home panel is not closed here. It relies on a song list having been opened first, since each
// of those hides home, which is why a match asked for at launch goes through its list.
void UIControll::ActiveGamePlayUI() {
  Show(GamePlayUI, "GamePlayUI", true);
  Show(FreeModeUI, "FreeModeUI", false);
  Show(StoryModeUI, "StoryModeUI", false);
  Show(MixModeUI, "MixModeUI", false);
  Show(PvPModeUI, "PvPModeUI", false);
}

// Only takes the match away; the caller has to open the list that should appear.
void UIControll::ActiveSelectSongUI() {
  Show(GamePlayUI, "GamePlayUI", false);
}
void UIControll::ActiveDailyRewardUI() {
  Show(DailyRewardUI, "DailyRewardUI", true);
}
void UIControll::ActiveShopUI() {
  Show(ShopUI, "ShopUI", true);
}
// Opens the same panel as the plain shop call, just as both spin calls share one panel.
void UIControll::ActiveSkinShopUI() {
  Show(ShopUI, "ShopUI", true);
}
void UIControll::ActiveSpinUI() {
  Show(SpinUI, "SpinUI", true);
}
void UIControll::ActiveLuckySpinUI() {
  Show(SpinUI, "SpinUI", true);
}
void UIControll::ActiveSettingUI() {
  Show(SettingUI, "SettingUI", true);
}
void UIControll::ActivePvPRecordUI() {
  Show(PvPRecordUI, "PvPRecordUI", true);
}

void UIControll::SetMobileFPS() {
  GetEngine().SetTargetFrameRate(screenRefreshRate);
}

// Ends without touching the panel when either callback is missing. Otherwise it waits for the data
// before asking about the day, so the answer rests on loaded values, and a false answer hides the
// notice again.
engine::Sequence UIControll::CheckDailyNoti() {
  if (!isDataLoaded || !checkNewDay) co_return;
  engine::WaitUntil condition{[this] { return isDataLoaded(); }};
  co_await condition;
  Show(DailyNoti, "DailyNoti", checkNewDay());
}

// An unwired panel costs one log line and nothing more, so the remaining switches of a screen
// change still happen.
void UIControll::Show(engine::GameObject* panel, const char* name, bool on) {
  if (panel == nullptr) {
    Log().Error(std::string("UIControll: ") + name + " is not wired");
    return;
  }
  panel->SetActive(on);
}

// The reverse of the home screen's banner handling: the banner manager's own is hidden and the ad
// facade's banner 1 shown. Either may be absent.
void UIControll::MenuBanners() {
  if (BannerAdManager::Instance != nullptr) BannerAdManager::Instance->HideBanner();
  if (AdManager::Instance != nullptr) AdManager::Instance->ShowBanner(1);
}

}  // namespace game
