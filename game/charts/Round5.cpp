#include "charts/Round5.h"

#include <cmath>

namespace game {

float Round5(float value) {
  // nearbyint follows the current rounding mode; the game never changes the default
  // (round to nearest, ties to even).
  const double scaled = static_cast<double>(value) * 100000.0;
  return static_cast<float>(std::nearbyint(scaled) / 100000.0);
}

}  // namespace game
