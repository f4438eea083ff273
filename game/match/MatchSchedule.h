#pragma once

namespace game {

// The note schedule's arithmetic, kept apart so it can be checked without a scene.
class MatchSchedule {
 public:
  // Notes spawn one second ahead of their time. The clock is rounded to 5 decimals the same way
  // the chart reader rounded the spawn times, so a clock of 1.4999979 meets a time of 2.5.
  static bool IsSpawnDue(float timeSpawn, float timer);
  // Chart lane codes 4-7 are the same lanes as 0-3; negative codes stay negative (no lane).
  static int LaneOf(int type);
};

}  // namespace game
