#pragma once

#include <array>
#include <vector>

#include "Chart.h"
#include "SongDescription.h"

namespace songgen {

// Everything derived from a description before any sound is made: timing, the three charts, the
// chord of every section and the notes the voice sings.
struct SongPlan {
  double stepSec = 0.0;
  double sectionTime = 0.0;  // 16 steps at the song's tempo
  int sectionCount = 0;      // intro + body + outro
  double lengthSec = 0.0;    // both tracks, including a short ring-out after the last section
  std::array<Chart, 3> charts;
  std::vector<int> chordDegree;  // per section
  std::vector<SungNote> sung;
};

// Builds the plan of a song. Deterministic: the same description always gives the same plan.
SongPlan BuildSongPlan(const SongDescription& song);

// The MIDI note of a scale degree (0 = tonic; 7 = the tonic an octave up).
int DegreeToMidi(int root, bool minor, int degree);

// The pitch a lane sings over a chord: lanes go up the chord from left to right.
int LaneToMidi(int root, bool minor, int chordDegree, int lane);

}  // namespace songgen
