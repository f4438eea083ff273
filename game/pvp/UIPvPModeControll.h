#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Component.h"

namespace engine {
class AnalyticsService;
class Button;
class GameObject;
class InputField;
class SkeletonAnimation;
class SkeletonDataAsset;
class Text;
}  // namespace engine

namespace game {

struct AnimSkinData;
class CountUpTimerControll;
class HorizontalSpinControll;

// The PvP lobby: the player's name and character, the way to the record and the skin shop, and
// Battle, which runs a pretend search (3-6 s of real time, wheel and seconds counter running),
// announces a computer opponent and the song, and 7 s later opens the match in PvP mode.
// Cancel withdraws the pending step. Showing the screen always returns it to the idle lobby.
class UIPvPModeControll : public engine::Component {
 public:
  static constexpr float kMinSearchSeconds = 3.0f;
  static constexpr float kMaxSearchSeconds = 6.0f;
  static constexpr float kFoundSeconds = 3.0f;
  static constexpr float kAnnouncedSeconds = 4.0f;

  // ---- Groups, one shown at a time ----
  engine::GameObject* startGroup = nullptr;        // the idle lobby
  engine::GameObject* matchingGroup = nullptr;     // the search
  engine::GameObject* endMatchingGroup = nullptr;  // the announced match
  // ---- Lobby ----
  engine::Button* backButton = nullptr;
  engine::Button* recordButton = nullptr;
  engine::Button* skinButton = nullptr;
  engine::Button* editButton = nullptr;
  engine::InputField* userNameBox = nullptr;
  engine::Button* battleButton = nullptr;
  engine::SkeletonAnimation* startUserDemo = nullptr;
  // ---- Search ----
  HorizontalSpinControll* spinControll = nullptr;
  engine::GameObject* matchFoundEffect = nullptr;
  CountUpTimerControll* countUpTimer = nullptr;
  engine::Button* cancelButton = nullptr;
  // ---- Announcement ----
  engine::SkeletonAnimation* userDemo = nullptr;
  engine::SkeletonAnimation* enemyDemo = nullptr;
  engine::Text* userNameText = nullptr;
  engine::Text* enemyNameText = nullptr;
  engine::Text* songNameText = nullptr;
  engine::Text* songDiffLevelText = nullptr;

  int selectedSongId = -1;

  // ---- Collaborators (set by the scene wiring) ----
  engine::AnalyticsService* analytics = nullptr;
  // A skin record's skeleton, loaded; none when its file is missing.
  std::function<std::shared_ptr<engine::SkeletonDataAsset>(const AnimSkinData&)> skinAnim;
  // The router's screens and its choice for the next match.
  std::function<void(bool isReloadBanner)> activeHomeUI;
  std::function<void()> activePvPRecordUI;
  std::function<void()> activeSkinShopUI;
  // The song at `songIndex` of the free list, normal difficulty, outside the story.
  std::function<void(int songIndex)> chooseSong;
  std::function<void()> setPvPMode;
  std::function<void()> activeGamePlayUI;

  void OnBackButtonClick();
  void OnRecordButtonClick();
  void OnSkinShopButtonClick();
  void OnEditButtonClick();
  void OnEndEditName(const std::string& name);
  void OnBattleButtonClick();
  void OnCancelButtonClick();
  void OnBoySkinChange(const AnimSkinData& data);
  void OnMatchFound();
  void ShowEndMatchingGroup();
  void WaitGoToGame();
  void SetMatchedData();

  // The pending scheduled step of the search, 0 when none.
  engine::SequenceHandle PendingStep() const { return pending_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Calls `step` after `seconds` of real time, as the pending step Cancel withdraws.
  void Schedule(float seconds, void (UIPvPModeControll::*step)());
  engine::Sequence After(float seconds, void (UIPvPModeControll::*step)());
  void ShowGroups(bool start, bool matching, bool endMatching);
  void ShowSkin(engine::SkeletonAnimation* preview, const AnimSkinData* data);
  void Click() const;
  void LogEvent(const std::string& name) const;

  engine::SequenceHandle pending_ = 0;
  std::size_t skinListener_ = 0;
  bool listening_ = false;
};

}  // namespace game
