#pragma once

#include "match/GameMode.h"

namespace game {

// The router's choice for the match about to start.
struct MatchChoice {
  GameMode CurGameMode = GameMode::Normal;
  int currentSongIndex = 0;
  bool isStoryMode = false;
  int curDiff = 0;   // story mode difficulty
  int freeDiff = 0;  // free and PvP difficulty
};

}  // namespace game
