// The stored date-time form: exact text, local times as UTC instants, the wrap before year 1.
#include <gtest/gtest.h>

#include "TimeZoneScope.h"
#include "profile/JsonDateTime.h"

using game::DateTime;
using game::DateTimeKind;
using game::JsonDateTime;

namespace {

// Checks how a DateTime is packed into one signed 64-bit number, with the ticks in the low 62 bits
// and the kind in the top two, and how that number passes through JSON text. At parses the
// expected times, and TimeZoneScope fixes the process's zone, because packing and decoding a local
// time both depend on it. The local cases compare the stored ticks with the UTC text of the same
// instant and then decode back. The last tests cover the edges: the wrap before year 1, malformed
// text and ticks past year 9999.
DateTime At(const char* text, DateTimeKind kind) {
  const std::optional<DateTime> parsed = DateTime::Parse(text, kind);
  EXPECT_TRUE(parsed) << text;
  return parsed.value_or(DateTime());
}

// POSIX offsets count westward, so EST5 is UTC-5 and JST-9 is UTC+9. Daylight time runs from the
// second Sunday of March to the first Sunday of November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kTokyo = "JST-9";

}  // namespace

TEST(JsonDateTime, UnspecifiedAndUtcKeepTheirTicksAndKindInTheExactText) {
  const DateTime utc = At("2024-03-01 12:00:00.1234567", DateTimeKind::Utc);
  const JsonDateTime packed = utc;
  // Bit 62 marks Utc. Unspecified sets neither kind bit, which is why its first instant below
  // packs to plain 0.
  EXPECT_EQ(packed.value, static_cast<std::int64_t>(utc.Ticks() | (1LL << 62)));
  EXPECT_EQ(packed.ToJson(), "{\"value\":" + std::to_string(packed.value) + "}");
  EXPECT_EQ(static_cast<DateTime>(packed), utc);
  EXPECT_EQ(JsonDateTime(At("0001-01-01 00:00:00", DateTimeKind::Unspecified)).ToJson(),
            "{\"value\":0}");
}

struct LocalCase {
  const char* zone;
  const char* local;
  const char* utc;  // the same instant
};

class LocalRoundTrip : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalRoundTrip, StoresTheUtcInstantWithBit63AndReadsBackToTheTick) {
  const LocalCase& c = GetParam();
  TimeZoneScope zone(c.zone);
  const DateTime local = At(c.local, DateTimeKind::Local);
  const JsonDateTime packed = local;
  // Bit 63 marks a local time and is also the sign bit, so each packed local value is negative.
  EXPECT_LT(packed.value, 0);
  EXPECT_EQ(packed.value & JsonDateTime::kTicksMask, At(c.utc, DateTimeKind::Utc).Ticks());
  std::string error;
  const std::optional<JsonDateTime> read = JsonDateTime::FromJson(packed.ToJson(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->Decode(), local);
}

// New York is five hours behind UTC in January and four in July, so 08:30 becomes 13:30 and
// 23:59:59 becomes 03:59:59 the next day. Tokyo is nine hours ahead all year, so 09:00 on the
// first day lands exactly on tick 0.
INSTANTIATE_TEST_SUITE_P(
    Zones, LocalRoundTrip,
    ::testing::Values(
        LocalCase{kNewYork, "2024-01-15 08:30:00.9999999", "2024-01-15 13:30:00.9999999"},
        LocalCase{kNewYork, "2024-07-04 23:59:59.0000001", "2024-07-05 03:59:59.0000001"},
        LocalCase{kTokyo, "2024-06-01 09:00:00.5", "2024-06-01 00:00:00.5"},
        LocalCase{kTokyo, "9999-12-31 23:59:59.9999999", "9999-12-31 14:59:59.9999999"},
        // The first instant that needs no wrap.
        LocalCase{kTokyo, "0001-01-01 09:00:00", "0001-01-01 00:00:00"}));

TEST(JsonDateTime, YearOneWithAPositiveOffsetWrapsBy2To62AndDecodesBack) {
  TimeZoneScope zone(kTokyo);
  const DateTime local = At("0001-01-01 03:00:00.0000007", DateTimeKind::Local);
  const JsonDateTime packed = local;
  const std::int64_t sixHours = 6LL * 3600 * DateTime::kTicksPerSecond;
  // 03:00 in Tokyo is six hours before year 1 in UTC, which makes the ticks negative. Adding 2^62
  // brings them back into the 62-bit field without touching the kind bits.
  EXPECT_EQ(packed.value & JsonDateTime::kTicksMask, JsonDateTime::kTicksCeiling - sixHours + 7);
  EXPECT_EQ(packed.Decode(), local);
}

TEST(JsonDateTime, ALocalTimeReadsBackAsTheSameInstantInTheZoneInForceThen) {
  TimeZoneScope zone(kTokyo);
  const JsonDateTime packed = At("2024-06-01 09:00:00", DateTimeKind::Local);
  // Only the zone changes here; the scope still holds the process's own zone and restores that at
  // the end.
  TimeZoneScope::Set(kNewYork);
  // 09:00 in Tokyo is 00:00 UTC on June 1, which is 20:00 the evening before in New York's
  // daylight time.
  EXPECT_EQ(packed.Decode(), At("2024-05-31 20:00:00", DateTimeKind::Local));
}

TEST(JsonDateTime, EmptyObjectIsYearOneUnspecifiedAndBadTextIsRefused) {
  std::string error;
  const std::optional<JsonDateTime> empty = JsonDateTime::FromJson("{}", error);
  ASSERT_TRUE(empty);
  // A missing "value" reads as 0, the first instant with no kind.
  EXPECT_EQ(empty->Decode(), DateTime());
  EXPECT_EQ(empty->Decode()->Kind(), DateTimeKind::Unspecified);
  // The last text is 2^63, one more than a signed 64-bit number can hold; it must be refused
  // rather than wrapped or rounded.
  for (const char* bad : {"", "{", "[1]", "7", "{\"value\":\"1\"}", "{\"value\":1.5}",
                          "{\"value\":9223372036854775808}"}) {
    EXPECT_FALSE(JsonDateTime::FromJson(bad, error)) << bad;
  }
  // The largest 64-bit values survive the text exactly.
  const JsonDateTime extreme(-9223372036854775807LL - 1);
  EXPECT_EQ(JsonDateTime::FromJson(extreme.ToJson(), error)->value, extreme.value);
  EXPECT_EQ(JsonDateTime::FromJson("{\"value\":9223372036854775807}", error)->value,
            9223372036854775807LL);
}

TEST(JsonDateTime, TicksBeyondYear9999AreInvalidData) {
  TimeZoneScope zone(kTokyo);
  // No kind bit is set, so this fails on the range alone, whatever the zone.
  EXPECT_FALSE(JsonDateTime(DateTime::kMaxTicks + 1).Decode());
  // Local, stored as 9999-12-31 23:00 UTC: nine hours later is past the range.
  const std::int64_t lateUtc = At("9999-12-31 23:00:00", DateTimeKind::Utc).Ticks();
  EXPECT_FALSE(JsonDateTime(static_cast<std::int64_t>(lateUtc | JsonDateTime::kLocalBit)).Decode());
}
