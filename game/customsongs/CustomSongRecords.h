#pragma once

#include "charts/InGameSongData.h"
#include "charts/InUISongData.h"
#include "customsongs/CustomSong.h"

namespace game {

// The records the menus and the match read, made for a sound custom song. Its files are asset
// paths below the custom songs' asset folder; the stage, the player and the girl come from a
// shipped song's record (`stage`), the opponent's skeleton, icons and portrait from its named
// character. The song's keys are its id: `nameSong` is the id, so its best score is
// "highscoreOf" + id.
class CustomSongRecords {
 public:
  static InUISongData Menu(const CustomSong& song, const InGameSongData& stage);
  static InGameSongData Match(const CustomSong& song, const InGameSongData& stage);
};

}  // namespace game
