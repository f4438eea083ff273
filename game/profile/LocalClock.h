#pragma once

#include <cstdint>

#include "profile/DateTime.h"

namespace game {

// The device's clock as a local date-time: the one place the game reads the wall clock. The
// profile takes it as its default "now"; tests give the profile a clock of their own instead.
class LocalClock {
 public:
  static DateTime Now();
  // The local wall time at a UTC instant (ticks from 0001-01-01), in the zone in force now: what
  // Now() answers at that instant. Tests drive the profile's clock through it.
  static DateTime AtUtc(std::int64_t utcTicks);
};

}  // namespace game
