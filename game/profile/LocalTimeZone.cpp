/*
 * Asks the C library for the zone offset, starting from a UTC instant or from a wall time. Both
 * ways clamp the input first and answer 0 when the library cannot convert it.
 */
#include "profile/LocalTimeZone.h"

#include <algorithm>
#include <ctime>

#include "profile/DateTime.h"

namespace game {

namespace {

std::int64_t ClampToRange(std::int64_t ticks) {
  return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

std::int64_t UnixSeconds(std::int64_t ticks) {
  const std::int64_t sinceEpoch = ticks - DateTime::kUnixEpochTicks;
  const std::int64_t seconds = sinceEpoch / DateTime::kTicksPerSecond;
  // Division truncates toward zero, so instants before 1970 need rounding down: one tick before
  // the epoch gives 0 seconds with a negative remainder, hence -1.
  return sinceEpoch % DateTime::kTicksPerSecond < 0 ? seconds - 1 : seconds;
}

}  // namespace

std::int64_t LocalTimeZone::OffsetAtUtc(std::int64_t utcTicks) {
  tzset();
  const std::time_t when = static_cast<std::time_t>(UnixSeconds(ClampToRange(utcTicks)));
  std::tm local{};
  if (!localtime_r(&when, &local)) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

std::int64_t LocalTimeZone::OffsetAtLocal(std::int64_t localTicks) {
  tzset();
  const DateTime wall = *DateTime::FromTicks(ClampToRange(localTicks), DateTimeKind::Local);
  std::tm fields{};
  fields.tm_year = wall.Year() - 1900;
  fields.tm_mon = wall.Month() - 1;
  fields.tm_mday = wall.Day();
  fields.tm_hour = wall.Hour();
  fields.tm_min = wall.Minute();
  fields.tm_sec = wall.Second();
  // Negative lets mktime decide whether daylight saving applies.
  fields.tm_isdst = -1;
  // mktime fills in the offset only when it succeeds; -1 alone is also a valid instant.
  constexpr long kUnset = -1'000'000;
  fields.tm_gmtoff = kUnset;
  const std::time_t utc = std::mktime(&fields);
  if (fields.tm_gmtoff == kUnset) return 0;
  const std::int64_t wallSeconds = UnixSeconds(wall.Ticks() - wall.TickOfSecond());
  // The wall time counted as if it were UTC, minus the true UTC, is the offset: wall 12:00 with
  // mktime answering 10:00 gives 7200 seconds.
  return (wallSeconds - static_cast<std::int64_t>(utc)) * DateTime::kTicksPerSecond;
}

}  // namespace game
