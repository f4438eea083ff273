// The daily-reward calendar in the built scene: opened from the home screen's button, claimed by
// its tiles' buttons, on the profile's clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../profile_keys/TimeZoneScope.h"
#include "RewardsFixture.h"
#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"
#include "rewards/UIDailyControll.h"
#include "screens/UIControll.h"
#include "ui/Text.h"

namespace rewardstest {
namespace {

class DailyRewardTest : public RewardsFixture {
 protected:
  // Opens the calendar from home and answers which day's claim button is offered (-1: none).
  int OfferedDay() {
    if (!Shown(scene.router->DailyRewardUI) && !Press("dailyRewardButton")) return -2;
    for (int i = 0; i < 8; ++i) {
      if (Find("dailyItems." + std::to_string(i)) != nullptr) return i;
    }
    return -1;
  }
  // Claims the offered day and closes the calendar; the day claimed, or -1.
  int ClaimToday() {
    const int day = OfferedDay();
    if (day >= 0) Press("dailyItems." + std::to_string(day));
    Press("closeButton");
    return day;
  }
};

TEST_F(DailyRewardTest, OneClaimPerLocalCalendarDayThroughAWholeCycle) {
  // Prizes of the shipped calendar, by day: coins, or skins the new player does not own.
  const std::vector<int> coins{100, 200, 0, 300, 0, 500, 0, 1000};
  int expected = 0;
  for (int day = 0; day < 8; ++day) {
    SCOPED_TRACE("day " + std::to_string(day + 1));
    EXPECT_EQ(ClaimToday(), day);
    expected += coins[static_cast<std::size_t>(day)];
    EXPECT_EQ(profile->Coin(), expected);
    EXPECT_FALSE(Shown(scene.router->DailyNoti)) << "the mark goes once today is claimed";
    utc += 2 * kHour;  // the same day: nothing more
    EXPECT_EQ(OfferedDay(), -1);
    Press("closeButton");
    utc += 22 * kHour;
  }
  // The skins were granted, not equipped.
  EXPECT_TRUE(profile->IsUnlockedArrowSkin(*profile->GetArrowSkinData(1)));
  EXPECT_TRUE(profile->IsUnlockedGirlSkin(*profile->GetGirlSkinData(2)));
  EXPECT_TRUE(profile->IsUnlockedBoySkin(*profile->GetBoySkinData(2)));
  EXPECT_EQ(profile->SelectedBoySkinID(), 0);
  // After the eighth claim the cycle starts again from the first day, with skins now owned paid
  // as their fallback coins.
  EXPECT_EQ(profile->CurrentDailyRewardDay(), 0);
  EXPECT_EQ(ClaimToday(), 0);
  EXPECT_EQ(profile->Coin(), expected + 100);
  profile->SetCurrentDailyRewardDay(2);
  utc += 24 * kHour;
  EXPECT_EQ(ClaimToday(), 2);
  EXPECT_EQ(profile->Coin(), expected + 100 + 300);
}

TEST_F(DailyRewardTest, AnOwnedSkinPrizeShowsAndPaysItsFallbackCoins) {
  profile->UnlockGirlSkin(2);
  profile->SetCurrentDailyRewardDay(4);
  ASSERT_EQ(OfferedDay(), 4);
  auto* calendar = scene.router->DailyRewardUI->GetComponent<game::UIDailyControll>();
  const game::UIDailyItemControll& tile = *calendar->dailyItems[4];
  EXPECT_EQ(tile.curType, game::PrizeType::Coin);
  EXPECT_TRUE(Shown(tile.coinNum != nullptr ? &tile.coinNum->GetGameObject() : nullptr));
  EXPECT_EQ(tile.coinNum->text, "400");
  Press("dailyItems.4");
  EXPECT_EQ(profile->Coin(), 400);
  EXPECT_EQ(profile->CurrentDailyRewardDay(), 5);
}

// A zone with daylight-saving time: the calendar day is the one on the wall clock, whatever the
// clock's jumps make of the hours between.
TEST_F(DailyRewardTest, TheNextDayIsTheNextLocalCalendarDateAcrossClockChanges) {
  TimeZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Case {
    const char* name;
    std::int64_t claim;  // UTC
    double hoursLater;
    bool offered;
  };
  const std::vector<Case> cases{
      {"23:30 then 00:30", Utc(2024, 3, 30, 22, 30), 1.0, true},
      {"the spring-forward day is 23 hours long", Utc(2024, 3, 30, 23, 30), 22.0, false},
      {"past its midnight", Utc(2024, 3, 30, 23, 30), 23.5, true},
      {"the fall-back day is 25 hours long", Utc(2024, 10, 26, 22, 30), 24.0, false},
      {"past its midnight ", Utc(2024, 10, 26, 22, 30), 25.5, true},
  };
  int claimed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    utc = c.claim;
    profile->SetLastTimeGetDailyReward(game::DateTime());
    ASSERT_EQ(ClaimToday(), claimed % 8);
    ++claimed;
    utc += static_cast<std::int64_t>(c.hoursLater * static_cast<double>(kHour));
    EXPECT_EQ(OfferedDay(), c.offered ? claimed % 8 : -1);
    Press("closeButton");
  }
}

TEST_F(DailyRewardTest, AClockSetBackGivesNoClaimUntilThePassedDateIsPassedAgain) {
  utc = Utc(2024, 5, 10, 12);
  ASSERT_EQ(ClaimToday(), 0);
  for (const auto& [when, offered] :
       std::vector<std::pair<std::int64_t, bool>>{{Utc(2024, 5, 9, 12), false},
                                                  {Utc(2023, 12, 31, 23), false},
                                                  {Utc(2024, 5, 10, 23, 59), false},
                                                  {Utc(2024, 5, 11, 0, 1), true}}) {
    utc = when;
    EXPECT_EQ(OfferedDay(), offered ? 1 : -1) << game::LocalClock::AtUtc(when).ToString();
    Press("closeButton");
  }
}

}  // namespace
}  // namespace rewardstest
