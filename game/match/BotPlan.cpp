/*
 * Decides which opponent notes the bot hits: Build draws a target, then marks random notes until
 * their worth reaches it or no note is left.
 */
#include "match/BotPlan.h"

#include <cmath>
#include <numeric>
#include <string>

#include "core/Logger.h"
#include "core/Random.h"

namespace game {

// The target is in steps of 10 points: a draw of 0.75 with a maximum of 500 gives 37.5, rounded to
// 38.
int BotPlan::Target(float draw, int maxPvPScore) {
  // Single precision throughout, then round to nearest with ties to even (the default mode).
  const float target = draw * static_cast<float>(maxPvPScore) / 10.0f;
  return static_cast<int>(std::nearbyint(target));
}

std::vector<bool> BotPlan::Build(const std::deque<Notes>& notes, int maxPvPScore,
                                 engine::Random& rng, engine::Logger& log) {
  std::vector<bool> flags(notes.size(), false);
  int target = Target(rng.Range(0.7f, 0.85f), maxPvPScore);
  log.Info("NumNoteNeedHit " + std::to_string(target));
  std::vector<std::size_t> candidates(notes.size());
  std::iota(candidates.begin(), candidates.end(), std::size_t{0});
  while (target > 0 && !candidates.empty()) {
    const int p = rng.Range(0, static_cast<int>(candidates.size()));
    const std::size_t index = candidates[static_cast<std::size_t>(p)];
    flags[index] = true;
    if (notes[index].length > 0.0f) {
      log.Info("AddLongNote");
      // A hold scores at its head and again at its line's end, so it counts double; target may end
      // at -1.
      target -= 2;
    } else {
      log.Info("AddNote");
      target -= 1;
    }
    // Removed so that no note is drawn twice.
    candidates.erase(candidates.begin() + p);
  }
  return flags;
}

}  // namespace game
