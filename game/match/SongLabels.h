#pragma once

#include <string>

namespace game {

// How the catalog names one song: its menu entry and its asset name (the song id).
struct SongLabels {
  std::string nameRapper;
  std::string nameSong;
  std::string songName;
};

}  // namespace game
