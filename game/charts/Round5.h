#pragma once

namespace game {

// Rounds to 5 decimal places with ties to the even digit, in double precision, and narrows
// back to single precision. The chart reader turns note times into spawn seconds with it and
// the match clock compares against those values, so both must round the same way. Decimal
// printing (printf "%.5f") would round the exact binary value instead and differ on ties.
float Round5(float value);

}  // namespace game
