// Booleans, records and date-times on the store, and the keys built from ids.
#include <gtest/gtest.h>

#include "TimeZoneScope.h"
#include "prefs/MemoryPreferenceStore.h"
#include "profile/Constants.h"
#include "profile/JsonDateTime.h"
#include "profile/PlayerPrefsExtension.h"
#include "profile/ProfileKeys.h"

using game::DateTime;
using game::DateTimeKind;
using game::PlayerPrefsExtension;

namespace {

// Checks that booleans, date-times and JSON records survive a trip through a preference store, and
// what a read returns when the stored text is absent or unusable. The Extension fixture owns a
// captured log and an in-memory store writing to it, so tests can check both the raw stored value
// and the warnings. Reads fall back to the caller's default, and bad text draws a warning. A final
// test without the fixture pins the exact spelling of the keys built from ids.
struct SkinRecord {
  int id = 0;
  std::string name;
  std::string ToString() const { return "SkinRecord"; }
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(SkinRecord, id, name)
};

class Extension : public ::testing::Test {
 protected:
  Extension() {
    log_.SetEcho(false);
    log_.StartCapture();
  }
  int Warnings() const { return log_.CountCapturedContaining(engine::LogLevel::Warning, ""); }

  // Declared before prefs_, which is built from it; members are constructed in declaration order.
  engine::Logger log_;
  engine::MemoryPreferenceStore prefs_{log_};
  // Differs from DateTime(), so a test can tell the caller's default from an empty object read as
  // year one.
  const DateTime fallback_ = *DateTime::Parse("2020-05-05 05:05:05", DateTimeKind::Local);
};

}  // namespace

TEST_F(Extension, OnlyTheInteger1IsTrue) {
  PlayerPrefsExtension::SetBool(prefs_, "FIRST_OPEN_SHOP", true);
  EXPECT_EQ(prefs_.GetInt("FIRST_OPEN_SHOP"), 1);
  EXPECT_TRUE(PlayerPrefsExtension::GetBool(prefs_, "FIRST_OPEN_SHOP", false));
  for (int stored : {2, -1, 0}) {
    prefs_.SetInt("FIRST_OPEN_SHOP", stored);
    // The default passed is true, so a false result must come from the stored number and not from
    // the default.
    EXPECT_FALSE(PlayerPrefsExtension::GetBool(prefs_, "FIRST_OPEN_SHOP", true)) << stored;
    EXPECT_EQ(prefs_.GetInt("FIRST_OPEN_SHOP"), stored);  // not rewritten
  }
  PlayerPrefsExtension::SetBool(prefs_, "FIRST_OPEN_SHOP", false);
  EXPECT_EQ(prefs_.GetInt("FIRST_OPEN_SHOP", 9), 0);
  EXPECT_TRUE(PlayerPrefsExtension::GetBool(prefs_, "absent", true));
  EXPECT_FALSE(PlayerPrefsExtension::GetBool(prefs_, "absent", false));
}

TEST_F(Extension, DateTimeRoundTripsAsTheStoredTextInTwoZones) {
  // One zone behind UTC and one ahead by a half hour: POSIX signs are reversed, so IST-5:30 is
  // UTC+5:30.
  for (const char* zone : {"EST5EDT,M3.2.0,M11.1.0", "IST-5:30"}) {
    TimeZoneScope scope(zone);
    const DateTime now = *DateTime::Parse("2025-08-09 10:11:12.3456789", DateTimeKind::Local);
    PlayerPrefsExtension::SetDateTime(prefs_, "LAST_TIME_PLAY_KEY", now);
    const std::string text = prefs_.GetString("LAST_TIME_PLAY_KEY");
    EXPECT_EQ(text, game::JsonDateTime(now).ToJson());
    // A local time sets the top bit of the packed number, so its text has a minus sign in either
    // zone.
    EXPECT_EQ(text.substr(0, 10), "{\"value\":-") << zone;
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime(prefs_, "LAST_TIME_PLAY_KEY", fallback_), now);
  }
  EXPECT_TRUE(log_.Captured().empty());  // SetDateTime logs nothing
}

TEST_F(Extension, UnreadableDateTimesReadAsTheDefaultWithAWarning) {
  EXPECT_EQ(PlayerPrefsExtension::GetDateTime(prefs_, "FREE_SPIN_TIME_KEY", fallback_), fallback_);
  prefs_.SetString("FREE_SPIN_TIME_KEY", "");
  EXPECT_EQ(PlayerPrefsExtension::GetDateTime(prefs_, "FREE_SPIN_TIME_KEY", fallback_), fallback_);
  // An absent key and an empty text count as nothing stored, so the default comes back without a
  // warning.
  EXPECT_EQ(Warnings(), 0);
  prefs_.SetString("FREE_SPIN_TIME_KEY", "{}");
  // An object without "value" is readable: it gives year one, not the fallback, and adds no
  // warning.
  EXPECT_EQ(PlayerPrefsExtension::GetDateTime(prefs_, "FREE_SPIN_TIME_KEY", fallback_), DateTime());
  // The texts fail in different ways: not JSON, a value of the wrong type, and a valid number one
  // tick past the end of year 9999.
  for (const char* bad : {"garbage", "{\"value\":true}", "{\"value\":3155378976000000000}"}) {
    prefs_.SetString("FREE_SPIN_TIME_KEY", bad);
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime(prefs_, "FREE_SPIN_TIME_KEY", fallback_), fallback_)
        << bad;
    EXPECT_EQ(prefs_.GetString("FREE_SPIN_TIME_KEY"), bad);  // left for support to look at
  }
  EXPECT_EQ(Warnings(), 3);
}

TEST_F(Extension, RecordsAreCompactJsonAndSetLogsBothLines) {
  PlayerPrefsExtension::Set(prefs_, "record key", SkinRecord{5, "Neon \"Cat\""});
  EXPECT_EQ(prefs_.GetString("record key"), R"({"id":5,"name":"Neon \"Cat\""})");
  // Set logs twice, first the JSON and then the record's ToString(), which is why SkinRecord has
  // one.
  EXPECT_TRUE(log_.HasCaptured(R"(Set record key {"id":5,"name":"Neon \"Cat\""})"));
  EXPECT_TRUE(log_.HasCaptured("Set record key SkinRecord"));
  const SkinRecord read = PlayerPrefsExtension::Get(prefs_, "record key", SkinRecord{});
  EXPECT_EQ(read.name, "Neon \"Cat\"");
  EXPECT_EQ(PlayerPrefsExtension::Get(prefs_, "absent", SkinRecord{9, "d"}).id, 9);
  // The first text is cut short; the second is sound JSON whose id is a string. Both give the
  // whole default record, not a partly filled one.
  for (const char* bad : {"{\"id\":", "{\"id\":\"five\",\"name\":\"x\"}"}) {
    prefs_.SetString("record key", bad);
    EXPECT_EQ(PlayerPrefsExtension::Get(prefs_, "record key", SkinRecord{9, "d"}).id, 9) << bad;
  }
  // One for each bad text; the absent key read before them adds none.
  EXPECT_EQ(Warnings(), 2);
}

TEST(ProfileKeys, SkinKeysFollowTheirFormats) {
  using game::ProfileKeys;
  // These texts address values already in a player's store, so a changed format would leave those
  // values unread. This one has two underscores before the kind, and a negative id keeps its minus
  // sign.
  EXPECT_EQ(ProfileKeys::UnlockSkin("GIRL", 3), "IS_UNLOCK_SKIN__GIRL_3");
  EXPECT_EQ(ProfileKeys::UnlockSkin("BOY", -12), "IS_UNLOCK_SKIN__BOY_-12");
  EXPECT_EQ(ProfileKeys::AdsUnlockSkin("ARROW", 40), "NUM_ADS_UNLOCK_SKIN_ARROW_40");
  EXPECT_EQ(ProfileKeys::SelectedSkin("BOY"), "SELECTED_SKIN_ID_BOY");
  EXPECT_EQ(ProfileKeys::SongInStoryModeStatus("Tutorial"), "SongInStoryModeStatusKey_Tutorial");
  EXPECT_EQ(game::Constants::COIN, "coint");
}
