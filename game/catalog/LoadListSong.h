#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/InGameSongData.h"
#include "charts/InGameSongDataMixChar.h"
#include "charts/InUISongData.h"
#include "core/Singleton.h"
#include "customsongs/CustomSong.h"
#include "match/GameMode.h"

namespace engine {
class AssetDatabase;
class PreferenceStore;
}  // namespace engine

namespace game {

// The song catalog: builds the menus' two song lists once when it starts, marks the songs that
// are free from the start as owned and open again (every start, so they come back even if their
// keys were removed), and loads the gameplay record of the song about to be played. The variant
// is the remote configuration's `isAlphabet` as RemoteConfigManager::Ins holds it at that moment
// (its starting value when there is no manager).
//
// The id lists and the debug switches are read at start from "settings/LoadListSong.json"; the
// record lists stay index-aligned with the id lists, holding no record where one is missing.
class LoadListSong : public engine::Singleton<LoadListSong> {
 public:
  // ---- Collaborators (set by the scene wiring) ----
  engine::PreferenceStore* prefs = nullptr;
  engine::AssetDatabase* assets = nullptr;
  // The router's current mode, for the LoadSongInGamePlay(i) form.
  std::function<GameMode()> curGameMode;

  std::vector<std::string> listSongName;  // story and free songs, menu order
  std::vector<std::string> listSongMixModeName;
  std::vector<std::optional<InUISongData>> listSongUI;
  std::vector<std::optional<InUISongData>> listSongMixModeUI;
  std::optional<InGameSongData> SongInGamePlayCurrent;
  std::optional<InGameSongDataMixChar> SongInGamePlayMixCharCurrent;
  // The player's own songs, by id, sound and broken alike. They follow the song list in the free
  // list only: song k is free-list index listSongName.size() + k, never a story or PvP song.
  std::vector<CustomSong> listCustomSong;
  // False from the moment a catalog wakes until its lists are built.
  static inline bool isLoadData = false;

  // Song i of the list that matches the mode; a missing or refused record leaves the current
  // field empty, with an error logged.
  void LoadSongInGamePlay(int i, GameMode mode);
  // As above, in the router's current mode; without a wired mode an error is logged.
  void LoadSongInGamePlay(int i);

  // The custom song at free-list index `i`, or null when `i` is not one.
  const CustomSong* CustomSongAt(int i) const;
  // The menu record of a sound custom song; nothing for a broken one.
  std::optional<InUISongData> CustomMenuRecord(const CustomSong& song) const;

 protected:
  void Awake() override { isLoadData = false; }
  void Start() override;

 private:
  void ReadSettings();
  void BuildCatalog();
  void RemoveAlphabetOnlySongs();
  void UnlockAll();
  void ScanCustomSongs();
  // The record at folder/id, or nothing (logged) when the id is refused or the record is
  // missing or unreadable.
  template <class T>
  std::optional<T> LoadRecord(const char* folder, const std::string& id);

  // A shipped song's gameplay record, whose stage and player the custom songs borrow.
  std::optional<InGameSongData> customStage_;
  bool enableLog = false;
  bool hackCoin = false;
  bool unlockAll = false;
};

}  // namespace game
