#pragma once

#include <array>
#include <string>
#include <vector>

namespace songgen {

// One note entry of a chart: hit time and hold length in milliseconds, lane code 0-7.
struct ChartNote {
  double timeMs = 0.0;
  int code = 0;
  double lengthMs = 0.0;
};

// One chart section: sectionTime seconds of music, owned by the player when mustHit is set.
struct ChartSection {
  bool mustHit = false;
  std::vector<ChartNote> notes;
};

// One difficulty of one song, in the order the game's chart reader expects.
struct Chart {
  std::vector<ChartSection> sections;
};

// A note the voice track sings: every chart note of both sides, at its chart time.
struct SungNote {
  double timeSec = 0.0;
  double holdSec = 0.0;  // > 0 for a hold, which is sustained for its whole length
  bool player = false;
  int lane = 0;
  int midi = 60;
  float gain = 1.0f;  // notes of the easier charts are sung louder
  int timbre = 0;     // which opponent sings it in a mixed-character song
};

// Counts that tell how dense a chart is; written by --summary and used for the records.
struct ChartCounts {
  int playerNotes = 0;
  int playerHolds = 0;
  int opponentNotes = 0;
  int opponentHolds = 0;
  double firstNoteSec = 0.0;
  double playerSeconds = 0.0;  // length of the sections in which the player sings
};

ChartCounts CountChart(const Chart& chart, double sectionTime);

// Difficulty 0 easy, 1 normal, 2 hard, in the order of the game's records.
inline constexpr std::array<const char*, 3> kDifficultyNames = {"easy", "normal", "hard"};

}  // namespace songgen
