#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "SongDescription.h"
#include "SongPlan.h"

namespace songgen {

// One health-bar step. The match's bar runs 0-70 from 35; steps against the player stop at 70
// and steps for the player at 20, so only a step that starts below 70 and reaches 70 loses. At 6
// a new player survives six net misses from the start and a player who hits well rests near 20,
// ten misses away from the end; a player who hits nothing still loses within half a minute.
inline constexpr double kUnitSlide = 6.0;

// The menu, match and mixed-character records of a song, with keys exactly as the game's records
// name them and asset references as content-root-relative paths.
nlohmann::ordered_json MenuRecord(const SongDescription& song);
nlohmann::ordered_json MatchRecord(const SongDescription& song, const SongPlan& plan);
nlohmann::ordered_json MixRecord(const SongDescription& song, const SongPlan& plan);

// Writes the records of a song under a content folder: InUISongData/<id>.json and either
// InGameSongData/<id>.json or, for a mixed-character song, InGameSongDataMixChar/<id>.json.
void WriteRecords(const SongDescription& song, const SongPlan& plan,
                  const std::filesystem::path& contentDir);

// The highest score a player can make in PvP on the normal chart: 10 per note and 10 per hold end.
int MaxPvPScore(const SongPlan& plan);

}  // namespace songgen
