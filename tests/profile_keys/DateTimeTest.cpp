// Calendar fields and the "YYYY-MM-DD HH:MM:SS.fffffff" text.
#include <gtest/gtest.h>

#include <array>

#include "profile/DateTime.h"

using game::DateTime;
using game::DateTimeKind;

// Checks DateTime's conversions between text, calendar fields and ticks, including the first and
// last values it accepts. The first test runs a table through Parse and ToString; the second
// builds a value from its parts and reads the fields back.
TEST(DateTime, ParsesAndPrintsValidTextsAndRefusesTheRest) {
  struct Case {
    const char* text;
    const char* printed;  // nullptr: refused
  };
  // Printing always gives seven fraction digits, while parsing takes one to seven after the point.
  // Fields must have their full width, and February 29 needs a leap year.
  const Case cases[] = {
      {"0001-01-01 00:00:00", "0001-01-01 00:00:00.0000000"},
      {"2024-02-29 23:59:59.5", "2024-02-29 23:59:59.5000000"},
      {"9999-12-31 23:59:59.9999999", "9999-12-31 23:59:59.9999999"},
      {"2023-02-29 00:00:00", nullptr},
      {"0000-12-31 00:00:00", nullptr},
      {"2024-01-01 24:00:00", nullptr},
      {"2024-01-01 00:00:00.", nullptr},
      {"2024-01-01 00:00:00.12345678", nullptr},
      {"2024-1-01 00:00:00", nullptr},
      {"2024-01-01T00:00:00", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<DateTime> parsed = DateTime::Parse(c.text, DateTimeKind::Local);
    ASSERT_EQ(parsed.has_value(), c.printed != nullptr) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->ToString(), c.printed);
    }
  }
}

TEST(DateTime, FieldsComeFromTheTicks) {
  const DateTime t = *DateTime::FromParts(2024, 12, 31, 7, 8, 9, 1234567, DateTimeKind::Utc);
  // A second is 10,000,000 ticks, so the last seven digits are the fraction passed in, 1234567.
  EXPECT_EQ(t.Ticks(), 638'712'256'891'234'567);
  EXPECT_EQ((std::array{t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()}),
            (std::array{2024, 12, 31, 7, 8, 9}));
  EXPECT_EQ(t.TickOfSecond(), 1234567);
  EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks, DateTimeKind::Utc)->Year(), 9999);
  // Ticks before year 1 give an empty optional rather than a clamped value.
  EXPECT_FALSE(DateTime::FromTicks(-1, DateTimeKind::Utc));
}
