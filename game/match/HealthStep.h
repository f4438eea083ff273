#pragma once

namespace game {

// One step of the health bar. The bar measures the opponent's lead: a step for the player
// (`sl` > 0) lowers it, a step for the opponent raises it, and its maximum is the player's loss.
struct HealthStep {
  // Steps against the player stop at this value, steps for the player at kPlayerLimit; both are
  // bar units whatever the bar's range.
  static constexpr float kOpponentLimit = 70.0f;
  static constexpr float kPlayerLimit = 20.0f;

  bool ignored = false;     // the limits refuse the step: neither bar nor icons change
  bool reachesMax = false;  // the step ends at the maximum (a loss once the clock allows)
  float target = 0.0f;      // where the bar animates to

  // From the value on screen `value`, for a bar of [min, max].
  static HealthStep Plan(float value, float sl, float min, float max);
};

}  // namespace game
