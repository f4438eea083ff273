#pragma once

#include "profile/DateTime.h"

namespace game {

// The device's clock as a local date-time: the one place the game reads the wall clock. The
// profile takes it as its default "now"; tests give the profile a clock of their own instead.
class LocalClock {
 public:
  static DateTime Now();
};

}  // namespace game
