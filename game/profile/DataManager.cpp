/*
 * Starts the profile up and serves its plain stored values. The debug switches are read before the
 * container load is launched. Getters and setters go through four small typed helpers, which ask
 * HasStore first, so without a store reads give the caller's default and writes are dropped with a
 * logged error. Coin changes also notify listeners.
 */
#include "profile/DataManager.h"

#include <algorithm>

#include "assets/AssetDatabase.h"
#include "core/Random.h"
#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"
#include "profile/LocalClock.h"
#include "profile/PlayerPrefsExtension.h"
#include "profile/ProfileKeys.h"
#include "profile/SceneSettings.h"

namespace game {

DataManager::DataManager() : now(&LocalClock::Now) {}

void DataManager::Start() {
  ReadSettings();
  StartSequence(WaitLoadData());
}

void DataManager::ReadSettings() {
  if (assets == nullptr) return;
  const auto settings = assets->LoadJson("settings/DataManager");
  if (!settings) return;  // the database has logged what is missing
  // Flags are looked up only in a JSON object. Each early return here leaves both switches at
  // their false defaults.
  if (!settings->is_object()) {
    Log().Error("settings/DataManager.json: (root): expected an object; debug switches stay off");
    return;
  }
  SceneSettings::ReadFlag(*settings, "settings/DataManager.json", "isUnlockAll", isUnlockAll,
                          Log());
  SceneSettings::ReadFlag(*settings, "settings/DataManager.json", "newDayReset", newDayReset,
                          Log());
}

// ---- Store access ----

bool DataManager::HasStore() const {
  if (prefs != nullptr) return true;
  Log().Error("DataManager: no preference store wired; the player's values cannot be read or kept");
  return false;
}

int DataManager::GetInt(std::string_view key, int defaultValue) const {
  return HasStore() ? prefs->GetInt(key, defaultValue) : defaultValue;
}

void DataManager::SetInt(std::string_view key, int value) {
  if (HasStore()) prefs->SetInt(key, value);
}

bool DataManager::GetBool(std::string_view key, bool defaultValue) const {
  return HasStore() ? PlayerPrefsExtension::GetBool(*prefs, key, defaultValue) : defaultValue;
}

void DataManager::SetBool(std::string_view key, bool value) {
  if (HasStore()) PlayerPrefsExtension::SetBool(*prefs, key, value);
}

// ---- Coins, name and PvP record ----

int DataManager::Coin() const {
  return GetInt(Constants::COIN, 0);
}

void DataManager::SetCoin(int value) {
  // The old balance has to be read before the write replaces it. With 50 stored, SetCoin(30)
  // raises the event with 50 and 30.
  const int old = Coin();
  SetInt(Constants::COIN, value);
  OnCoinChange.Invoke(old, value);
}

std::string DataManager::UserName() {
  if (!HasStore()) return {};
  std::string name = prefs->GetString(Constants::USER_NAME);
  // An empty name counts as not set, so storing an empty one leads to a new draw here. The drawn
  // name is written at once, which keeps later reads the same.
  if (name.empty()) {
    name = "USER" + std::to_string(Rng().Range(0, 1000));
    prefs->SetString(Constants::USER_NAME, name);
  }
  return name;
}

void DataManager::SetUserName(const std::string& name) {
  if (HasStore()) prefs->SetString(Constants::USER_NAME, name);
}

int DataManager::NumPlayPvP() const {
  return GetInt(Constants::NUM_PLAY_PVP, 0);
}
void DataManager::SetNumPlayPvP(int value) {
  SetInt(Constants::NUM_PLAY_PVP, value);
}
int DataManager::NumWinPvP() const {
  return GetInt(Constants::NUM_WIN_PVP, 0);
}
void DataManager::SetNumWinPvP(int value) {
  SetInt(Constants::NUM_WIN_PVP, value);
}
int DataManager::NumLosePvP() const {
  return GetInt(Constants::NUM_LOSE_PVP, 0);
}
void DataManager::SetNumLosePvP(int value) {
  SetInt(Constants::NUM_LOSE_PVP, value);
}

// ---- Shop and story marks ----

bool DataManager::IsFirstTimeOpenShop() const {
  // The default of true makes an absent key mean that the shop has not been opened yet.
  return GetBool(Constants::FIRST_OPEN_SHOP, true);
}

void DataManager::SetIsFirstTimeOpenShop(bool /*value*/) {
  SetBool(Constants::FIRST_OPEN_SHOP, false);
}

bool DataManager::IsUnlockInStoryMode(const std::string& songId) const {
  const bool byDefault = std::find(listSongDefaultUnlocked.begin(), listSongDefaultUnlocked.end(),
                                   songId) != listSongDefaultUnlocked.end();
  // Songs in the default list need no stored mark and skip the store read. For others only the
  // exact value 1 unlocks; an absent key reads as 0 and stays locked.
  return byDefault || GetInt(ProfileKeys::SongInStoryModeStatus(songId), 0) == 1;
}

void DataManager::UnlockSongInStoryMode(const std::string& songId) {
  SetInt(ProfileKeys::SongInStoryModeStatus(songId), 1);
}

}  // namespace game
