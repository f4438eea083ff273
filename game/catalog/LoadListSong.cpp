/*
 * Builds the song catalog in one pass at start and afterwards serves records from it. Settings
 * supply the id lists, the variant trims them, and menu records are then loaded in the same order,
 * followed by the player's custom songs. Later calls turn a list index into a gameplay record,
 * kept in one of two current fields according to the mode. Indexes past the song list refer to
 * custom songs, so the id list must not change size once the catalog is built.
 */
#include "catalog/LoadListSong.h"

#include <algorithm>

#include "assets/AssetDatabase.h"
#include "catalog/SongAssetPath.h"
#include "core/Logger.h"
#include "customsongs/CustomSongReader.h"
#include "customsongs/CustomSongRecords.h"
#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"
#include "profile/SceneSettings.h"
#include "services/RemoteConfigManager.h"

namespace game {

namespace {

constexpr const char* kSettings = "settings/LoadListSong.json";

}  // namespace

void LoadListSong::Start() {
  // Must come first: BuildCatalog works on the id lists and switches read here.
  ReadSettings();
  BuildCatalog();
}

void LoadListSong::ReadSettings() {
  if (assets == nullptr) {
    Log().Error("LoadListSong: no asset database wired; the catalog has no songs");
    return;
  }
  const auto settings = assets->LoadJson("settings/LoadListSong");
  if (!settings) return;  // the database has logged what is missing
  if (!settings->is_object()) {
    Log().Error(std::string(kSettings) + ": (root): expected an object");
    return;
  }
  const auto ids = [&](const char* key, std::vector<std::string>& out) {
    const auto it = settings->find(key);
    // A key that is absent leaves its list as it was, without an error.
    if (it == settings->end()) return;
    // One entry that is not a string rejects the whole list, whereas an empty array is accepted
    // and empties it.
    const bool texts = it->is_array() && std::all_of(it->begin(), it->end(),
                                                     [](const auto& v) { return v.is_string(); });
    if (!texts) {
      Log().Error(std::string(kSettings) + ": " + key + ": expected a list of song ids");
      return;
    }
    out = it->template get<std::vector<std::string>>();
  };
  const auto flag = [&](const char* key, bool& out) {
    SceneSettings::ReadFlag(*settings, kSettings, key, out, Log());
  };
  ids("listSongName", listSongName);
  ids("listSongMixModeName", listSongMixModeName);
  flag("enableLog", enableLog);
  flag("hackCoin", hackCoin);
  flag("unlockAll", unlockAll);
}

void LoadListSong::BuildCatalog() {
  const RemoteConfigManager* remote = RemoteConfigManager::Ins;
  // Without a manager the variant counts as not alphabet, which removes songs from the list below.
  const bool isAlphabet = remote != nullptr && remote->isAlphabet;
  if (prefs == nullptr) {
    Log().Error("LoadListSong: no preference store wired; free songs are not marked as owned");
  } else {
    prefs->SetString("statusSongOfTutorial", "bought");
    if (isAlphabet) {
      prefs->SetString("statusSongOfRoad Trip", "bought");
      prefs->SetInt("isOpenOfTutorial", 1);
      prefs->SetInt("isOpenOfRoad Trip", 1);
    } else {
      prefs->SetString("statusSongOfLovely", "bought");
      prefs->SetInt("isOpenOfTutorial", 1);
      prefs->SetInt("isOpenOfLovely", 1);
    }
  }
  // Has to happen before the records are loaded, so that listSongUI lines up with the shortened id
  // list, and before the custom songs are scanned, as their indexes start at its end.
  if (!isAlphabet) RemoveAlphabetOnlySongs();

  listSongUI.clear();
  for (const std::string& id : listSongName) {
    // The result is pushed even when it is empty; skipping it would shift every later record away
    // from its id.
    listSongUI.push_back(LoadRecord<InUISongData>("InUISongData", id));
    if (!listSongUI.back()) Log().Error("null data in resources - UI is : " + id);
  }
  listSongMixModeUI.clear();
  for (const std::string& id : listSongMixModeName) {
    listSongMixModeUI.push_back(LoadRecord<InUISongData>("InUISongData", id));
    if (!listSongMixModeUI.back()) Log().Error("null data MixMode in resources - UI is : " + id);
  }

  ScanCustomSongs();

  Log().SetInfoEnabled(enableLog);
  if (hackCoin && prefs != nullptr) prefs->SetInt(Constants::COIN, 99999);
  // Runs after both record lists are filled, since it takes the song names from them.
  if (unlockAll && prefs != nullptr) UnlockAll();
  // Set last, so code that waits for this flag finds the lists and custom songs complete.
  isLoadData = true;
}

// Erases indexes 1 to 3 in place: A B C D E becomes A E. It must run once per list read, as
// another run would take three more ids.
void LoadListSong::RemoveAlphabetOnlySongs() {
  // The second, third and fourth songs belong to the other variant only.
  constexpr std::size_t kFirst = 1;
  constexpr std::size_t kCount = 3;
  if (listSongName.size() < kFirst + kCount) {
    Log().Error("LoadListSong: the song list holds " + std::to_string(listSongName.size()) +
                " ids, fewer than the 4 this variant needs; removing the ones after the first");
  }
  // Both ends are limited to the size, so a short list stays valid: with 2 ids the range is 1 to 2
  // and only the second goes, and with none the range is empty.
  const std::size_t first = std::min(kFirst, listSongName.size());
  const std::size_t last = std::min(kFirst + kCount, listSongName.size());
  listSongName.erase(listSongName.begin() + static_cast<std::ptrdiff_t>(first),
                     listSongName.begin() + static_cast<std::ptrdiff_t>(last));
}

void LoadListSong::UnlockAll() {
  for (const auto& record : listSongUI) {
    // An entry with no record has no nameSong to build the preference keys from.
    if (!record) continue;
    prefs->SetInt("isOpenOf" + record->nameSong, 1);
    prefs->SetString("statusSongOf" + record->nameSong, "bought");
  }
  for (const auto& record : listSongMixModeUI) {
    if (record) prefs->SetString("statusSongMixModeOf" + record->nameSong, "unlock");
  }
}

// Rebuilds the custom songs from the mounted folder; without a folder the list simply stays empty.
// Broken songs are kept in it and their problems logged, so they still take up an index.
void LoadListSong::ScanCustomSongs() {
  listCustomSong.clear();
  const auto folder =
      assets != nullptr ? assets->MountedFolder(CustomSongReader::kAssetFolder) : std::nullopt;
  if (!folder) return;
  const CustomSongReader reader = CustomSongReader::ForContent(*assets);
  listCustomSong = reader.Scan(*folder);
  customStage_.reset();
  if (!listCustomSong.empty() && !listSongName.empty()) {
    // The stage comes from the first id left in the song list and is loaded only when there is a
    // custom song to use it.
    customStage_ = LoadRecord<InGameSongData>("InGameSongData", listSongName.front());
  }
  for (CustomSong& song : listCustomSong) {
    if (song.IsSound() && !customStage_) {
      // Added before the loop below, so that the missing stage is logged along with the song's
      // other problems.
      song.problems.push_back({"", "", "the game has no stage to lend it"});
    }
    for (const CustomSongProblem& problem : song.problems) {
      Log().Error("Custom song \"" + song.id + "\" (" + song.folder.string() +
                  ") cannot be played: " + problem.Text());
    }
    if (song.IsSound()) Log().Info("Custom song \"" + song.id + "\" added to the free list");
  }
}

const CustomSong* LoadListSong::CustomSongAt(int i) const {
  // With 10 ids and 2 custom songs, index 10 gives k 0, 11 gives 1 and 12 gives null. For an index
  // inside the id list the subtraction wraps to a huge value, but the tests below reject it before
  // k is used.
  const auto k = static_cast<std::size_t>(i) - listSongName.size();
  if (i < 0 || static_cast<std::size_t>(i) < listSongName.size() || k >= listCustomSong.size()) {
    return nullptr;
  }
  return &listCustomSong[k];
}

std::optional<InUISongData> LoadListSong::CustomMenuRecord(const CustomSong& song) const {
  // The stage is tested as well as the song, because it is dereferenced below.
  if (!song.IsSound() || !customStage_) return std::nullopt;
  return CustomSongRecords::Menu(song, *customStage_);
}

// Builds a checked path from folder and id, loads the JSON and has the record type parse it; a
// failure at any step returns nothing. The id is checked before the database is asked for
// anything.
template <class T>
std::optional<T> LoadListSong::LoadRecord(const char* folder, const std::string& id) {
  std::string reason;
  const std::optional<std::string> path = SongAssetPath::Make(folder, id, reason);
  if (!path) {
    Log().Error("LoadListSong: refused to open a record: " + reason);
    return std::nullopt;
  }
  if (assets == nullptr) return std::nullopt;
  const auto json = assets->LoadJson(*path);
  if (!json) return std::nullopt;  // the database has logged the missing file
  std::string error;
  // The path is used without its ending for loading; ".json" is added here just to name the file
  // in error texts.
  std::optional<T> record = T::FromJson(*json, *path + ".json", error);
  if (!record) Log().Error(error);
  return record;
}

// Replaces the current record for the given mode only, so the other mode's field keeps whatever it
// last held. Every mode except MixChar reads the ordinary song list.
void LoadListSong::LoadSongInGamePlay(int i, GameMode mode) {
  const bool mix = mode == GameMode::MixChar;
  const std::vector<std::string>& ids = mix ? listSongMixModeName : listSongName;
  // Tried before the range check, which would refuse a custom song because its index lies past the
  // end of the ids. Mix mode has no custom songs.
  if (const CustomSong* custom = mix ? nullptr : CustomSongAt(i)) {
    if (custom->IsSound() && customStage_) {
      SongInGamePlayCurrent = CustomSongRecords::Match(*custom, *customStage_);
    } else {
      SongInGamePlayCurrent.reset();
      Log().Error("null data in resources - GP is : " + custom->id + " (a broken custom song)");
    }
    return;
  }
  if (i < 0 || static_cast<std::size_t>(i) >= ids.size()) {
    Log().Error("LoadSongInGamePlay: no song at index " + std::to_string(i) + " of the " +
                (mix ? "mix" : "song") + " list (" + std::to_string(ids.size()) + " songs)");
    // Emptied so that a match cannot start on the song loaded before.
    if (mix) {
      SongInGamePlayMixCharCurrent.reset();
    } else {
      SongInGamePlayCurrent.reset();
    }
    return;
  }
  const std::string& id = ids[static_cast<std::size_t>(i)];
  if (mix) {
    SongInGamePlayMixCharCurrent = LoadRecord<InGameSongDataMixChar>("InGameSongDataMixChar", id);
    if (!SongInGamePlayMixCharCurrent) {
      Log().Error("null data in resources InGameSongDataMixChar - GP is : " + id);
    }
  } else {
    SongInGamePlayCurrent = LoadRecord<InGameSongData>("InGameSongData", id);
    if (!SongInGamePlayCurrent) Log().Error("null data in resources - GP is : " + id);
  }
}

void LoadListSong::LoadSongInGamePlay(int i) {
  // Calling an empty std::function would throw. Returning here leaves the current records
  // untouched.
  if (!curGameMode) {
    Log().Error("LoadSongInGamePlay: the current game mode is not wired; nothing loaded");
    return;
  }
  LoadSongInGamePlay(i, curGameMode());
}

}  // namespace game
