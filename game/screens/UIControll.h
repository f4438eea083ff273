#pragma once

#include <functional>

#include "core/Singleton.h"
#include "match/GameMode.h"
#include "sequence/Sequence.h"

namespace engine {
class GameObject;
class PreferenceStore;
}  // namespace engine

namespace game {

// The screen router: shows one mode screen at a time and the overlays above it, switches the
// two banners with them, and holds the choice the next match starts from. Panels are wired by
// the scene builder; a panel that is not wired is logged and skipped.
class UIControll : public engine::Singleton<UIControll> {
 public:
  // Frames per second every scene aims for until the player's screen rate is set.
  static constexpr int kTargetFrameRate = 60;

  // ---- The next match ----
  int currentSongIndex = 0;
  int curDiff = 1;   // story
  int freeDiff = 1;  // free and PvP
  int MixDiff = 1;   // mixed characters
  bool isStoryMode = false;
  GameMode CurGameMode = GameMode::Normal;

  // ---- Panels ----
  engine::GameObject* GamePlayUI = nullptr;
  engine::GameObject* HomeUI = nullptr;
  engine::GameObject* StoryModeUI = nullptr;
  engine::GameObject* FreeModeUI = nullptr;
  engine::GameObject* PvPModeUI = nullptr;
  engine::GameObject* MixModeUI = nullptr;
  engine::GameObject* SettingUI = nullptr;
  engine::GameObject* ShopUI = nullptr;
  engine::GameObject* DailyRewardUI = nullptr;
  engine::GameObject* SpinUI = nullptr;
  engine::GameObject* PvPRecordUI = nullptr;
  engine::GameObject* DailyNoti = nullptr;

  // ---- Collaborators ----
  engine::PreferenceStore* prefs = nullptr;  // where "firsttime" lives
  // The profile's readiness and its new-day check; unset, the daily notice stays as it is.
  std::function<bool()> isDataLoaded;
  std::function<bool()> checkNewDay;
  // Refresh rate of the screen's current mode; the loop's usual 60 when nobody says.
  int screenRefreshRate = 60;
  // A match asked for at launch opens in the first frame: the menu music stays off, rather than
  // sounding for as long as that frame takes (a slow device hears it) until the match mutes it.
  bool matchAtLaunch = false;

  void ActiveHomeUI(bool isReloadBanner);
  void ActiveStoryModeUI();
  void ActiveFreeModeUI();
  void ActiveMixModeUI();
  void ActivePvPUI();
  // Showing the match screen starts a match with the choice above.
  void ActiveGamePlayUI();
  void ActiveSelectSongUI();
  void ActiveDailyRewardUI();
  void ActiveShopUI();
  void ActiveSkinShopUI();
  void ActiveSpinUI();
  void ActiveLuckySpinUI();
  void ActiveSettingUI();
  void ActivePvPRecordUI();
  void SetMobileFPS();
  // The home screen is shown with none of the overlays over it.
  bool HomeInFront() const;

 protected:
  // The first launch goes straight into song 0; later launches open the home screen.
  void Start() override;

 private:
  // Waits for the profile, then shows or hides the daily notice.
  engine::Sequence CheckDailyNoti();
  void Show(engine::GameObject* panel, const char* name, bool on);
  // The banner switch every mode screen makes: collapsible banner off, bottom banner on.
  void MenuBanners();
  void ShowHome(bool isReloadBanner, bool music);

  engine::SequenceHandle dailyCheck_ = 0;
};

}  // namespace game
