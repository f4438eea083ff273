#pragma once

#include <array>
#include <cstdint>

#include "SongDescription.h"

namespace songgen {

inline constexpr int kStepsPerSection = 16;

// The notes one section sings, for all three difficulties at once. A step's level is the easiest
// difficulty that has its note (1 easy, 2 normal, 3 hard, 0 none), so easy ⊂ normal ⊂ hard and
// density always rises with difficulty.
struct Motif {
  std::array<int, kStepsPerSection> level{};
  std::array<int, kStepsPerSection> holdSteps{};  // > 0: the note is held this many steps
  std::array<int, kStepsPerSection> lane{};
};

// Player notes per second of singing, per difficulty, before the song's energy is applied.
inline constexpr std::array<double, 3> kTargetDensity = {1.5, 2.5, 4.0};

// A motif made from the song's seed: strong beats first, holds on a few of them, lanes moving
// stepwise so that the melody reads as a line.
Motif GenerateMotif(const SongDescription& song, char name, double sectionTime);

// A motif written by hand in the song's description.
Motif MotifFromPattern(const MotifPattern& pattern);

}  // namespace songgen
