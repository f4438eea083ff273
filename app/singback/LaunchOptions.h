#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/ScriptEvent.h"

namespace singback {

enum class GameModeChoice { Normal, PvP, Mix };

// What the player (or a test) asked for on the command line. The platform reads the first
// group; the game's scenes read the rest and leave unset choices to the game's own flow.
struct LaunchOptions {
  // Platform.
  bool headless = false;    // no window, no sound device; fixed 1/60 s frames, as fast as it can
  bool fullscreen = false;  // --fullscreen: fullscreen this session, whatever the settings say
  bool windowed = false;    // --windowed: a window this session, whatever the settings say
  std::string dataDir;      // empty: the usual data folder
  std::string contentDir;   // empty: the usual content root
  std::optional<double> quitAfterSeconds;
  std::optional<double> screenshotAtSeconds;
  std::string screenshotPath;
  std::optional<std::uint64_t> seed;
  std::string inputFile;  // --input: an input script to run, read and checked at parse time
  std::vector<game::ScriptEvent> script;
  std::string recordInputFile;  // --record-input: where to write the session's input
  int repeat = 1;               // headless: matches played one after another, a line each
  bool rotate = false;          // with repeat: each match the next mode, difficulty and song
  bool reportMemory = false;    // each result line with the process's resident memory

  // Game.
  bool autoplay = false;
  double hitRate = 1.0;           // with autoplay: the share of the player's notes it plays
  std::string songId;             // empty: none chosen
  std::optional<int> difficulty;  // 0 easy, 1 normal, 2 hard
  std::optional<GameModeChoice> mode;
  std::string chartFile;  // a chart to play in place of the song's own
};

}  // namespace singback
