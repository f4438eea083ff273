#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "charts/InGameSongData.h"
#include "charts/InGameSongDataMixChar.h"
#include "match/CharacterSkin.h"
#include "match/MatchChoice.h"
#include "match/SongLabels.h"

namespace engine {
struct TextAsset;
}

namespace game {

struct ArrowSkinSprites;

// What the match driver asks of the router, the song catalog and the profile. The scene builder
// wires each to its owner; an operation that needs one that is not wired logs an error and stops.
struct MatchLinks {
  std::function<MatchChoice()> currentChoice;
  // Loads song `index`'s gameplay record for the current mode; nothing when it fails to load.
  std::function<std::optional<InGameSongData>(int index)> loadSongInGamePlay;
  // Loads song `index` of the mixed-character list; nothing when it fails to load.
  std::function<std::optional<InGameSongDataMixChar>(int index)> loadSongMixChar;
  // The mixed-character record the catalog loaded last, without loading it again.
  std::function<std::optional<InGameSongDataMixChar>()> currentSongMixChar;
  std::function<bool()> isCatalogLoaded;
  std::function<std::optional<SongLabels>(int index)> songLabels;
  // A chart played in place of the chosen difficulty's own (one given on the command line);
  // unset, the song's chart is read.
  std::function<std::shared_ptr<const engine::TextAsset>()> chartTextOverride;

  std::function<bool()> isProfileLoaded;
  std::function<const ArrowSkinSprites*()> currentArrowSkin;
  std::function<std::optional<CharacterSkin>()> currentBoySkin;
  std::function<std::optional<CharacterSkin>()> currentGirlSkin;
  std::function<std::optional<CharacterSkin>()> pvpOpponentSkin;
  std::function<std::string()> userName;
  std::function<std::string()> botName;
};

}  // namespace game
