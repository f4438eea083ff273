/*
 * Produces the step pattern of a section, either at random from the song's seed or from a
 * handwritten pattern. The random path sets a note count for each difficulty, places holds, ranks
 * the remaining steps by strength and chance, and gives the best ranks to the easiest level. Lanes
 * come last, because only steps that have a note receive one.
 */
#include "Motif.h"

#include <algorithm>
#include <cmath>

#include "SeededRandom.h"

namespace songgen {
namespace {

double StepWeight(int step) {
  if (step == 0) return 1.2;
  if (step % 4 == 0) return 1.0;
  if (step % 2 == 0) return 0.6;
  return 0.3;
}

// Lanes walk up and down by small steps, rarely repeating, so neighbours differ but stay close.
void AssignLanes(Motif& m, SeededRandom& rng) {
  static constexpr std::array<int, 8> kMoves = {1, -1, 1, -1, 2, -2, 1, 0};
  int lane = rng.Range(0, 4);
  for (int s = 0; s < kStepsPerSection; ++s) {
    if (m.level[s] == 0) continue;
    m.lane[s] = lane;
    int next = lane + kMoves[rng.Range(0, static_cast<int>(kMoves.size()))];
    // A move past the edge turns back inside: from lane 3 a move of 1 gives 4, which becomes 2.
    if (next < 0) next = 1;
    if (next > 3) next = 2;
    lane = next;
  }
}

}  // namespace

Motif GenerateMotif(const SongDescription& song, char name, double sectionTime) {
  // The letter is mixed into the seed, so the same letter in the same song starts the same random
  // sequence, and different letters get their own.
  SeededRandom rng(MixSeed(song.seed, static_cast<std::uint64_t>(name)));
  std::array<int, 3> target{};
  for (int d = 0; d < 3; ++d) {
    // With energy 0.8 and a section of 2 s, the targets are 2.4, 4.0 and 6.4, rounded to 2, 4 and
    // 6.
    const double n = std::round(kTargetDensity[d] * song.energy * sectionTime);
    target[d] = std::clamp(static_cast<int>(n), 1, kStepsPerSection - 2);
    // Short or calm sections could round to equal counts; this makes each difficulty at least one
    // note denser than the one before.
    if (d > 0) target[d] = std::max(target[d], target[d - 1] + 1);
  }

  Motif m;
  std::array<bool, kStepsPerSection> covered{};
  std::vector<int> heads;
  // Up to two holds, each on a strong beat and ending before the section does.
  const int holds = rng.Unit() < 0.55 ? 1 : (rng.Unit() < 0.4 ? 2 : 0);
  for (int h = 0; h < holds; ++h) {
    const int start = rng.Range(0, 4) * 4;
    static constexpr std::array<int, 4> kLengths = {2, 3, 4, 6};
    const int length = kLengths[rng.Range(0, 4)];
    // Drops a hold that would reach step 15: from step 12 only a length of 2 fits.
    if (start + length >= kStepsPerSection - 1) continue;
    bool free = true;
    // Looks one step beyond both ends, so two holds never touch.
    for (int s = std::max(0, start - 1); s <= start + length + 1 && s < kStepsPerSection; ++s) {
      free = free && !covered[s];
    }
    if (!free) continue;
    // The step on which the hold ends is covered as well, so no other note starts there.
    for (int s = start; s <= start + length; ++s) covered[s] = true;
    m.holdSteps[start] = length;
    heads.push_back(start);
  }

  std::vector<std::pair<double, int>> ranked;
  for (int s = 0; s < kStepsPerSection; ++s) {
    if (covered[s]) continue;
    // An odd step reaches at most 0.75, so it can pass an even one at 0.6 but never a beat at 1.0.
    ranked.emplace_back(StepWeight(s) + 0.45 * rng.Unit(), s);
  }
  std::sort(ranked.begin(), ranked.end(), std::greater<>());
  std::vector<int> order = heads;
  for (const auto& [score, step] : ranked) order.push_back(step);

  for (std::size_t i = 0; i < order.size(); ++i) {
    const int n = static_cast<int>(i);
    // With targets 2, 4 and 6, ranks 0-1 become easy, 2-3 normal, 4-5 hard, and the rest stay
    // empty.
    m.level[order[i]] = n < target[0] ? 1 : n < target[1] ? 2 : n < target[2] ? 3 : 0;
  }
  // A hold that only the hard chart has would leave gaps in the easier ones; holds are easy notes.
  for (int head : heads) m.level[head] = 1;
  AssignLanes(m, rng);
  return m;
}

Motif MotifFromPattern(const MotifPattern& pattern) {
  Motif m;
  int lastNote = -1;
  std::size_t laneIndex = 0;
  for (int s = 0; s < kStepsPerSection; ++s) {
    // The rhythm needs at least kStepsPerSection characters, one for each step.
    const char c = pattern.rhythm[s];
    if (c >= '1' && c <= '3') {
      m.level[s] = c - '0';
      // Lanes are used up per note, not per step, and start over when they run out, so the string
      // must not be empty.
      m.lane[s] = (pattern.lanes[laneIndex++ % pattern.lanes.size()] - '0') & 3;
      lastNote = s;
    } else if (c == '=' && lastNote >= 0) {
      // Each '=' adds a step to the latest note: "1==" is an easy note held for 2 steps. One
      // before the first note is ignored.
      ++m.holdSteps[lastNote];
    }
  }
  return m;
}

}  // namespace songgen
