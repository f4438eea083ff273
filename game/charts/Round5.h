#pragma once

#include <cmath>

namespace game {

// Rounds to 5 decimal places with ties to the even digit, in double precision, and narrows
// back to single precision. The chart reader turns note times into spawn seconds with it and
// the match clock compares against those values, so both must round the same way. Decimal
// printing (printf "%.5f") would round the exact binary value instead and differ on ties.
//
// The whole-number step equals std::nearbyint under the default rounding mode (the game never
// changes it) without the library call, which saves and restores the floating-point state and
// cost more than the rest of a chart's spawn times together.
inline double RoundHalfEven(double x) {
  constexpr double kTwo52 = 4503599627370496.0;  // from here on every double is whole
  if (!(std::fabs(x) < kTwo52)) return x;
  const double shift = std::copysign(kTwo52, x);
  return std::copysign((x + shift) - shift, x);  // the sum rounds to nearest, ties to even
}

inline float Round5(float value) {
  return static_cast<float>(RoundHalfEven(static_cast<double>(value) * 100000.0) / 100000.0);
}

}  // namespace game
