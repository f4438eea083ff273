/*
 * Turns the system clock into ticks from year 1, then into local wall time through AtUtc.
 */
#include "profile/LocalClock.h"

#include <algorithm>
#include <chrono>

#include "profile/LocalTimeZone.h"

namespace game {

DateTime LocalClock::Now() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
  const auto sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return AtUtc(DateTime::kUnixEpochTicks + sinceEpoch.count());
}

DateTime LocalClock::AtUtc(std::int64_t utc) {
  // Near either end of the range the offset could push the result outside it, where FromTicks
  // returns nothing and the dereference below would be undefined.
  const std::int64_t local =
      std::clamp<std::int64_t>(utc + LocalTimeZone::OffsetAtUtc(utc), 0, DateTime::kMaxTicks);
  return *DateTime::FromTicks(local, DateTimeKind::Local);
}

}  // namespace game
