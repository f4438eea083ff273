/*
 * Plans one step from the bar's current value without changing anything itself.
 */
#include "match/HealthStep.h"

namespace game {

HealthStep HealthStep::Plan(float value, float sl, float min, float max) {
  HealthStep step;
  if ((sl < 0.0f && value >= kOpponentLimit) || (sl > 0.0f && value <= kPlayerLimit)) {
    step.ignored = true;
    return step;
  }
  // The limits test the value before the step, so 69 with `sl` -5 still goes to 74 if max is
  // higher.
  const float next = value - sl;
  if (next >= max) {
    step.reachesMax = true;
    step.target = max;
  } else {
    step.target = next <= min ? min : next;
  }
  return step;
}

}  // namespace game
