/*
 * Fills the driver's links with small functions that answer its questions about the chosen match,
 * the songs and the player's profile. Each link finds the router, catalog or profile through its
 * Ins pointer at the moment of the call, so Wire may run before those exist and keeps working if
 * they are replaced. A missing owner gives a default choice, an empty optional, a null pointer,
 * false or an empty string, depending on the link. Only the arrow skin is remembered between
 * calls.
 */
#include "scenes/MatchLinksBuilder.h"

#include <memory>
#include <string>

#include "assets/AssetDatabase.h"
#include "catalog/LoadListSong.h"
#include "core/Logger.h"
#include "match/UIGameplayControll.h"
#include "profile/DataManager.h"
#include "scenes/ProfileSkins.h"
#include "screens/UIControll.h"

namespace game {

namespace {

// Takes a snapshot of the router's selection. WireRoutes in MatchPanelsBuilder does the reverse
// through setChoice, so the MixDiff and freeDiff mapping has to stay the same in both places.
MatchChoice ChoiceOf(const UIControll& router) {
  MatchChoice choice;
  choice.CurGameMode = router.CurGameMode;
  choice.currentSongIndex = router.currentSongIndex;
  choice.isStoryMode = router.isStoryMode;
  choice.curDiff = router.curDiff;
  // The match reads one free difficulty; a mixed-character match plays the mix list's.
  choice.freeDiff = router.CurGameMode == GameMode::MixChar ? router.MixDiff : router.freeDiff;
  return choice;
}

// Without a router the mode counts as Normal, so the song links fall back to the ordinary list.
GameMode CurrentMode() {
  return UIControll::Ins != nullptr ? UIControll::Ins->CurGameMode : GameMode::Normal;
}

// The profile once its containers are loaded; null before.
DataManager* Profile() {
  DataManager* profile = DataManager::Ins;
  return profile != nullptr && profile->isDataLoaded ? profile : nullptr;
}

// The equipped arrow skin with its sprites, loaded again only when the equipped id changes.
struct ArrowSkinCache {
  // -1 means nothing is loaded yet; a real skin id must differ from it, or its sprites would not
  // be loaded the first time.
  int skinId = -1;
  ArrowSkinSprites sprites;
};

}  // namespace

void MatchLinksBuilder::Wire(UIGameplayControll& driver, engine::AssetDatabase* assets) {
  MatchLinks& links = driver.links;
  // The address is taken once, here, and kept inside the character links, so the logger must live
  // as long as they do.
  engine::Logger* log = &driver.Log();
  links.currentChoice = [] {
    return UIControll::Ins != nullptr ? ChoiceOf(*UIControll::Ins) : MatchChoice{};
  };
  links.loadSongInGamePlay = [](int index) -> std::optional<InGameSongData> {
    LoadListSong* catalog = LoadListSong::Ins;
    if (catalog == nullptr) return std::nullopt;
    // Loading leaves its result in the catalog, and the link then returns a copy of it. The next
    // load does not change a copy the driver already holds.
    catalog->LoadSongInGamePlay(index, CurrentMode());
    return catalog->SongInGamePlayCurrent;
  };
  links.loadSongMixChar = [](int index) -> std::optional<InGameSongDataMixChar> {
    LoadListSong* catalog = LoadListSong::Ins;
    if (catalog == nullptr) return std::nullopt;
    // Always asks for the mixed-character form, whatever mode the router is in.
    catalog->LoadSongInGamePlay(index, GameMode::MixChar);
    return catalog->SongInGamePlayMixCharCurrent;
  };
  links.currentSongMixChar = []() -> std::optional<InGameSongDataMixChar> {
    const LoadListSong* catalog = LoadListSong::Ins;
    return catalog != nullptr ? catalog->SongInGamePlayMixCharCurrent : std::nullopt;
  };
  // The loaded flag is static and says nothing about an instance, so both are checked.
  links.isCatalogLoaded = [] { return LoadListSong::Ins != nullptr && LoadListSong::isLoadData; };
  links.songLabels = [](int index) -> std::optional<SongLabels> {
    const LoadListSong* catalog = LoadListSong::Ins;
    // Rejects a negative index before it reaches CustomSongAt or the cast to an unsigned type,
    // where -1 would become a huge number.
    if (catalog == nullptr || index < 0) return std::nullopt;
    const bool mix = CurrentMode() == GameMode::MixChar;
    const auto& ids = mix ? catalog->listSongMixModeName : catalog->listSongName;
    const auto& records = mix ? catalog->listSongMixModeUI : catalog->listSongUI;
    const auto i = static_cast<std::size_t>(index);
    // A player's own song goes by its folder's id, which also keys its best score.
    if (const CustomSong* custom = mix ? nullptr : catalog->CustomSongAt(index)) {
      return SongLabels{custom->singer, custom->id, custom->id};
    }
    // Ids and records are separate lists, so the index is checked against both, and a record may
    // itself be null. Custom songs have returned by now, so their index need not lie inside these
    // lists.
    if (i >= ids.size() || i >= records.size() || !records[i]) return std::nullopt;
    return SongLabels{records[i]->nameRapper, records[i]->nameSong, ids[i]};
  };

  links.isProfileLoaded = [] { return Profile() != nullptr; };
  // Shared ownership keeps one cache even when the link is copied. The pointer the link returns
  // refers to this cache: it lives as long as the link, but its contents change when another skin
  // is equipped.
  auto cache = std::make_shared<ArrowSkinCache>();
  links.currentArrowSkin = [cache, assets]() -> const ArrowSkinSprites* {
    const DataManager* profile = Profile();
    const ArrowSkinData* record = profile != nullptr ? profile->GetCurrentArrowSkinData() : nullptr;
    if (record == nullptr || assets == nullptr) return nullptr;
    if (cache->skinId != record->SkinId) {
      cache->sprites = ProfileSkins::Arrows(*record, *assets);
      cache->skinId = record->SkinId;
    }
    return &cache->sprites;
  };
  // Shared by the boy, girl and opponent links. Unlike the arrows, a character skin is built
  // afresh on every call.
  const auto character = [assets, log](const AnimSkinData* record) -> std::optional<CharacterSkin> {
    if (record == nullptr || assets == nullptr) return std::nullopt;
    return ProfileSkins::Character(*record, *assets, *log);
  };
  links.currentBoySkin = [character] {
    const DataManager* profile = Profile();
    return character(profile != nullptr ? profile->GetCurrentBoySkinData() : nullptr);
  };
  links.currentGirlSkin = [character] {
    const DataManager* profile = Profile();
    return character(profile != nullptr ? profile->GetCurrentGirlSkinData() : nullptr);
  };
  links.pvpOpponentSkin = [character] {
    DataManager* profile = Profile();
    if (profile == nullptr) return character(nullptr);
    // A match opened from the command line skips the lobby, which draws the opponent first.
    if (profile->curPvPOpponentSkin() == nullptr) profile->GetRandomBoySkinData(true);
    return character(profile->curPvPOpponentSkin());
  };
  links.userName = [] {
    // Reads Ins directly instead of Profile(), so the name is answered even before isDataLoaded is
    // set.
    DataManager* profile = DataManager::Ins;
    return profile != nullptr ? profile->UserName() : std::string();
  };
  links.botName = [] {
    DataManager* profile = Profile();
    if (profile == nullptr) return std::string();
    // As with the opponent's skin, a bot is drawn only when there is none; if there is still none
    // afterwards, the name is empty.
    if (profile->CurBotData() == nullptr) profile->SetRandomBotData();
    return profile->CurBotData() != nullptr ? profile->CurBotData()->Name : std::string();
  };
}

}  // namespace game
