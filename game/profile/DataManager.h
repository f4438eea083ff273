#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "profile/AnimSkinDatabase.h"
#include "profile/ArrowSkinDatabase.h"
#include "profile/BotDatabase.h"
#include "profile/DailyRewardDatabase.h"
#include "profile/DateTime.h"
#include "profile/SpinDatabase.h"
#include "ui/Event.h"

namespace engine {
class AnalyticsService;
class AssetDatabase;
class PreferenceStore;
}  // namespace engine

namespace game {

// The player profile: coins, name, PvP record, free-spin and daily-reward progress, skins and
// story marks, all read from and written to the store at each access (nothing is cached), plus
// the five data-asset containers loaded at start and the current PvP opponent.
//
// Calling order: the skin, bot, daily-reward and spin lookups need `isDataLoaded`; the stored
// properties work at any time. Lookups answer nullptr ("none") when no record matches.
class DataManager : public engine::Singleton<DataManager> {
 public:
  DataManager();

  // ---- Collaborators (set by the scene wiring) ----
  engine::PreferenceStore* prefs = nullptr;
  engine::AssetDatabase* assets = nullptr;
  engine::AnalyticsService* analytics = nullptr;  // unset: equip events are not logged
  // The local current time; the device clock unless a test sets its own.
  std::function<DateTime()> now;
  // Re-skins the running match's arrows; the wiring calls the match driver's SetArrowSkin when
  // the driver exists. Unset: equipping an arrow skin only stores it.
  std::function<void()> setArrowSkin;

  // ---- Debug switches, read at start from "settings/DataManager.json" ----
  bool newDayReset = false;  // every new-day check answers yes
  bool isUnlockAll = false;  // an absent owned key reads as owned

  // ---- Containers: each stays empty until its own load has finished ----
  bool isDataLoaded = false;
  std::optional<game::AnimSkinDatabase> AnimSkinData;
  std::optional<game::ArrowSkinDatabase> ArrowSkinData;
  std::optional<game::DailyRewardDatabase> DailyRewardData;
  std::optional<game::BotDatabase> BotData;
  std::optional<game::SpinDatabase> SpinData;

  // ---- Events: listeners run inside the setter, after the store was written ----
  engine::Event<int, int> OnCoinChange;  // old balance, new balance
  engine::Event<const game::AnimSkinData&> OnBoySkinChange;

  static constexpr std::string_view SONG_IN_STORY_MODE_STATUS_KEY = "SongInStoryModeStatusKey_";
  std::vector<std::string> listSongDefaultUnlocked = {"Tutorial", "Playtime"};

  // ---- Coins, name and PvP record ----
  int Coin() const;
  // No bounds: the caller checks affordability. Raises OnCoinChange even for an equal value.
  void SetCoin(int value);
  // A first read stores and returns a new "USER" + 0-999 name.
  std::string UserName();
  void SetUserName(const std::string& name);
  int NumPlayPvP() const;
  void SetNumPlayPvP(int value);
  int NumWinPvP() const;
  void SetNumWinPvP(int value);
  int NumLosePvP() const;
  void SetNumLosePvP(int value);

  // ---- Free spin and daily reward ----
  DateTime TimeSpineFree() const;  // 0001-01-01 00:00:00 when never set
  void SetTimeSpineFree(const DateTime& value);
  void SetTimeSpin();
  // Seconds until the next free spin; zero or less means one is ready.
  int GetTimeSpinLeft() const;
  // The segment a spin drew, kept from the draw until it is paid so closing the app while the
  // wheel turns loses nothing; -1 when no prize is owed.
  int PendingSpinPrize() const;
  void SetPendingSpinPrize(int segment);
  int CurrentDailyRewardDay() const;
  // Eight days make the calendar: 8 and above store 0, the first day again.
  void SetCurrentDailyRewardDay(int value);
  DateTime LastTimeGetDailyReward() const;
  void SetLastTimeGetDailyReward(const DateTime& value);
  // By calendar fields as they stand (no zone conversion; the time of day does not count).
  bool CheckDayAfter(const DateTime& current, const DateTime& compare) const;
  bool CheckNewDay() const;

  // ---- Skins: boy (the player's character), girl (the companion), arrow ----
  int SelectedBoySkinID() const;
  int SelectedGirlSkinID() const;
  int SelectedArrowSkinID() const;
  // Store the id, log "equipped_<kind>_<id>", then the kind's effect: the boy raises
  // OnBoySkinChange, the arrow re-skins the running match.
  void SelectBoySkin(int skinId);
  void SelectGirlSkin(int skinId);
  void SelectArrowSkin(int skinId);
  bool IsUnlockedBoySkin(const game::AnimSkinData& data) const;
  bool IsUnlockedGirlSkin(const game::AnimSkinData& data) const;
  bool IsUnlockedArrowSkin(const game::ArrowSkinData& data) const;
  // Owning is permanent: nothing ever stores "not owned".
  void UnlockBoySkin(int skinId);
  void UnlockGirlSkin(int skinId);
  void UnlockArrowSkin(int skinId);
  int NumAdsWatchToUnlockBoySkin(int skinId) const;
  int NumAdsWatchToUnlockGirlSkin(int skinId) const;
  int NumAdsWatchToUnlockArrowSkin(int skinId) const;
  void AddNumAdsWatchToUnlockBoySkin(int skinId, int addNum);
  void AddNumAdsWatchToUnlockGirlSkin(int skinId, int addNum);
  void AddNumAdsWatchToUnlockArrowSkin(int skinId, int addNum);
  const game::AnimSkinData* GetBoySkinData(int skinId) const;
  const game::AnimSkinData* GetGirlSkinData(int skinId) const;
  const game::ArrowSkinData* GetArrowSkinData(int skinId) const;
  const game::AnimSkinData* GetCurrentBoySkinData() const;
  const game::AnimSkinData* GetCurrentGirlSkinData() const;
  const game::ArrowSkinData* GetCurrentArrowSkinData() const;

  // ---- PvP opponent (memory only, kept until the next draw) ----
  // true draws a new opponent skin from every boy skin; either way returns the current one, none
  // before the first draw.
  const game::AnimSkinData* GetRandomBoySkinData(bool newRandom);
  void SetRandomBotData();
  const game::BotData* CurBotData() const { return curBotData_; }
  const game::AnimSkinData* curPvPOpponentSkin() const { return curPvPOpponentSkin_; }

  // ---- Shop and story marks ----
  bool IsFirstTimeOpenShop() const;
  // Whatever the value, stores "opened": the shop sets it once, when it first opens.
  void SetIsFirstTimeOpenShop(bool value);
  bool IsUnlockInStoryMode(const std::string& songId) const;
  void UnlockSongInStoryMode(const std::string& songId);

  // Loads the five containers one after the other, then sets isDataLoaded. Started at start.
  engine::Sequence WaitLoadData();

 protected:
  void Start() override;

 private:
  template <class T>
  engine::Sequence LoadContainer(std::string name, std::optional<T>& into);
  void ReadSettings();

  // Store access that logs an error and answers the default when the wiring gave no store.
  int GetInt(std::string_view key, int defaultValue) const;
  void SetInt(std::string_view key, int value);
  bool GetBool(std::string_view key, bool defaultValue) const;
  void SetBool(std::string_view key, bool value);
  bool HasStore() const;

  void Equip(std::string_view kind, std::string_view event, int skinId);
  int NumAds(std::string_view kind, int skinId) const;
  void AddNumAds(std::string_view kind, int skinId, int addNum);
  template <class Record>
  bool IsUnlocked(std::string_view kind, const Record& data) const;

  const game::AnimSkinData* curPvPOpponentSkin_ = nullptr;
  const game::BotData* curBotData_ = nullptr;
};

}  // namespace game
