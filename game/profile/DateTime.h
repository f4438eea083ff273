#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day to the tick (100 ns) from 0001-01-01 00:00:00 to
// 9999-12-31 23:59:59.9999999, with what it is relative to: UTC, the local zone, or unsaid.
// Values carry no zone offset; converting between local and UTC goes through LocalTimeZone.
class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr std::int64_t kMaxTicks =
      3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  // 1970-01-01 00:00:00, where the C library counts seconds from.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // 0001-01-01 00:00:00, unspecified: what an absent stored time reads as.
  constexpr DateTime() = default;

  // Nothing when `ticks` is outside the range.
  static std::optional<DateTime> FromTicks(std::int64_t ticks, DateTimeKind kind);
  // Nothing when any field is out of its range. `tick` is the fraction of the second, 0-9999999.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute,
                                           int second, int tick, DateTimeKind kind);
  // "YYYY-MM-DD HH:MM:SS" with an optional fraction of one to seven digits.
  static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / (3600 * kTicksPerSecond) % 24); }
  int Minute() const { return static_cast<int>(ticks_ / (60 * kTicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  int TickOfSecond() const { return static_cast<int>(ticks_ % kTicksPerSecond); }

  // Seconds from `earlier` to this one, by ticks as they stand (kinds are not converted).
  double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
  }

  // "YYYY-MM-DD HH:MM:SS.fffffff".
  std::string ToString() const;

  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace game
