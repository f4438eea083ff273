/*
 * Stateless tests on a note's spawn time and lane code, sharing no data.
 */
#include "match/MatchSchedule.h"

#include "charts/Round5.h"

namespace game {

bool MatchSchedule::IsSpawnDue(float timeSpawn, float timer) {
  return timeSpawn - 1.0f <= Round5(timer);
}

int MatchSchedule::LaneOf(int type) {
  return type > 3 ? type - 4 : type;
}

}  // namespace game
