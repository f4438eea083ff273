/*
 * Converts between a 64-bit tick count starting at 0001-01-01, calendar fields and text. Parse
 * only checks the layout and hands the numbers to FromParts, which checks the ranges and computes
 * the ticks; the date getters and ToString go back through Civil. Input that fails a check gives
 * nullopt instead of an adjusted date.
 */
#include "profile/DateTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace game {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Day number of 0001-01-01 in the library's count from 1970.
const std::int64_t kFirstDay =
    sys_days(year_month_day(year(1), month(1), day(1))).time_since_epoch().count();

year_month_day Civil(std::int64_t ticks) {
  // The division drops the time of day, and adding the negative kFirstDay moves the count to the
  // 1970 base: tick 0 becomes 0001-01-01.
  const auto days = static_cast<int>(ticks / DateTime::kTicksPerDay + kFirstDay);
  return year_month_day(sys_days(std::chrono::days(days)));
}

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view text, std::size_t pos, std::size_t width, int& value) {
  if (pos + width > text.size()) return false;
  // Each character is checked because from_chars alone would accept a leading minus sign or stop
  // early at a non-digit.
  for (std::size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return std::from_chars(text.data() + pos, text.data() + pos + width, value).ec == std::errc();
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::FromParts(int y, int m, int d, int hour, int minute, int second,
                                            int tick, DateTimeKind kind) {
  if (y < 1 || y > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || tick < 0 || tick >= kTicksPerSecond) {
    return std::nullopt;
  }
  const year_month_day date(year(y), month(static_cast<unsigned>(m)),
                            day(static_cast<unsigned>(d)));
  // ok() knows month lengths and leap years, so 30 February is refused.
  if (m < 1 || d < 1 || !date.ok()) return std::nullopt;
  const std::int64_t days = sys_days(date).time_since_epoch().count() - kFirstDay;
  // For 0001-01-02 00:01:05 this is 86,400 + 60 + 5 = 86,465 seconds.
  const std::int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
  return DateTime(seconds * kTicksPerSecond + tick, kind);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
  int y, m, d, hh, mm, ss;
  // The length test comes first so that the fixed positions below exist.
  if (text.size() < 19 || !Digits(text, 0, 4, y) || text[4] != '-' || !Digits(text, 5, 2, m) ||
      text[7] != '-' || !Digits(text, 8, 2, d) || text[10] != ' ' || !Digits(text, 11, 2, hh) ||
      text[13] != ':' || !Digits(text, 14, 2, mm) || text[16] != ':' || !Digits(text, 17, 2, ss)) {
    return std::nullopt;
  }
  int tick = 0;
  if (text.size() > 19) {
    const std::size_t width = text.size() - 20;
    if (text[19] != '.' || width < 1 || width > 7 || !Digits(text, 20, width, tick)) {
      return std::nullopt;
    }
    // Pads the fraction to seven digits: ".5" reads as 5 and becomes 5,000,000 ticks.
    for (std::size_t i = width; i < 7; ++i) tick *= 10;
  }
  return FromParts(y, m, d, hh, mm, ss, tick, kind);
}

int DateTime::Year() const {
  return static_cast<int>(Civil(ticks_).year());
}
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day()));
}

std::string DateTime::ToString() const {
  const year_month_day date = Civil(ticks_);
  char text[40];
  // Seven zero-padded fraction digits let Parse recover the same ticks; the kind is not written.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d.%07d",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), Hour(), Minute(), Second(), TickOfSecond());
  return text;
}

}  // namespace game
