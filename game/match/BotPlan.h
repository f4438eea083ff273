#pragma once

#include <deque>
#include <vector>

#include "charts/Notes.h"

namespace engine {
class Logger;
class Random;
}  // namespace engine

namespace game {

// Which opponent notes the PvP bot plays: about 70 % to 85 % of the song's `maxPvPScore`, a long
// note counting twice (the bot scores its head and its end).
class BotPlan {
 public:
  // One flag per note in note order. Logs "NumNoteNeedHit <target>" and one "AddNote" or
  // "AddLongNote" per pick.
  static std::vector<bool> Build(const std::deque<Notes>& notes, int maxPvPScore,
                                 engine::Random& rng, engine::Logger& log);
  // The number of score steps the bot aims for, from a draw in [0.7, 0.85].
  static int Target(float draw, int maxPvPScore);
};

}  // namespace game
