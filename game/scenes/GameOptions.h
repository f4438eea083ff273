#pragma once

#include <string>

#include "match/GameMode.h"

namespace singback {

// What the command line asks of the game's scenes.
struct GameOptions {
  std::string song;  // a song id or an index into the mode's list; empty opens the menus
  int difficulty = 1;
  game::GameMode mode = game::GameMode::Normal;
  bool autoplay = false;
  std::string chart;  // a chart file played instead of the chosen difficulty's own
  bool headless = false;
};

}  // namespace singback
