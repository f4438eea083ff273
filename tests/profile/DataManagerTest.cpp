// The profile's stored values: first launch, coins, the calendar, the free-spin wait, skins.
#include <regex>
#include <vector>

#include "ProfileFixture.h"
#include "profile/PlayerPrefsExtension.h"
#include "services/AnalyticsService.h"

using game::DateTime;

namespace {

// Drives the profile's DataManager and checks both what it answers and what it leaves in the store
// under the raw key names. Content files are written first, then Begin gives the manager, and
// LoadAll brings in the containers where a test needs them. Time comes from the fixture's clock,
// which tests move by assigning to it. The skins below serve several tests: boys 0 and 3 and girl
// 0, with a SkinName given only for boy 3.
constexpr const char* kSkins = R"({
  "BoySkinData": [
    {"SkinId": 0, "UnlockType": "Default", "Price": 0, "AdsUnlockNum": 0,
     "SkinAnimAsset": "characters/boy.skeleton.json", "ExtraImage": ["a", "b"]},
    {"SkinId": 3, "UnlockType": "Coin", "Price": 500, "AdsUnlockNum": 2,
     "SkinAnimAsset": "characters/boy.skeleton.json", "SkinName": "neon",
     "ExtraImage": ["c", "d"]}],
  "GirlSkinData": [
    {"SkinId": 0, "UnlockType": "Default", "Price": 0, "AdsUnlockNum": 0,
     "SkinAnimAsset": "characters/girl.skeleton.json", "ExtraImage": ["e", "f"]}]})";

}  // namespace

TEST_F(ProfileFixture, FirstLaunchReadsAsANewPlayer) {
  game::DataManager& p = Begin();
  EXPECT_EQ(p.Coin(), 0);
  const std::string name = p.UserName();
  // Accepts USER0 to USER999 without leading zeros, so USER07 would fail.
  EXPECT_TRUE(std::regex_match(name, std::regex("USER(0|[1-9][0-9]{0,2})"))) << name;
  // The name is random but drawn once: the first read stores it, and later reads return the stored
  // one.
  EXPECT_EQ(p.UserName(), name);
  EXPECT_EQ(store.GetString("USER_NAME"), name);
  EXPECT_TRUE(p.CheckNewDay());
  // This is 7200 - 2147483647, the two-hour wait less the largest 32-bit count of seconds. A
  // negative result means that no wait is left.
  EXPECT_EQ(p.GetTimeSpinLeft(), -2147476447);
  EXPECT_TRUE(p.IsFirstTimeOpenShop());
  EXPECT_EQ(p.SelectedBoySkinID(), 0);
  // One song is open with nothing stored for it, while another needs its own key, made of a fixed
  // prefix and the song name.
  EXPECT_TRUE(p.IsUnlockInStoryMode("Playtime"));
  EXPECT_FALSE(p.IsUnlockInStoryMode("Lovely"));
  p.UnlockSongInStoryMode("Lovely");
  EXPECT_TRUE(p.IsUnlockInStoryMode("Lovely"));
  EXPECT_EQ(store.GetInt("SongInStoryModeStatusKey_Lovely"), 1);
}

TEST_F(ProfileFixture, CoinChangeIsAnnouncedAfterTheWriteEvenWhenEqual) {
  game::DataManager& p = Begin();
  std::vector<std::pair<int, int>> seen;
  // The check inside the listener fixes the order: write first, announce second. A listener that
  // reads the store must never find the old balance.
  p.OnCoinChange.AddListener([&](int before, int after) {
    EXPECT_EQ(store.GetInt("coint"), after);  // the store already holds the new balance
    seen.emplace_back(before, after);
  });
  p.SetCoin(100);
  p.SetCoin(60);
  p.SetCoin(60);
  // The third call changes nothing, yet is announced as {60, 60}.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 100}, {100, 60}, {60, 60}}));
}

TEST_F(ProfileFixture, DailyRewardDayWrapsToTheFirstAfterSeven) {
  game::DataManager& p = Begin();
  p.SetCurrentDailyRewardDay(7);
  EXPECT_EQ(store.GetInt("CURRENT_DAILY_REWARD_DAY_KEY"), 7);
  p.SetCurrentDailyRewardDay(8);
  // The default of -1 tells a stored 0 from a missing key, which would otherwise read the same.
  EXPECT_EQ(store.GetInt("CURRENT_DAILY_REWARD_DAY_KEY", -1), 0);
}

TEST_F(ProfileFixture, DayAfterComparesCalendarFieldsOnlyAndLogsTheComparison) {
  game::DataManager& p = Begin();
  struct Case {
    DateTime current, compare;
    bool after;
  };
  // The first pair is ten minutes apart but crosses midnight, so it counts as a later day; the
  // second is almost 24 hours apart on one date and does not. March 1 against February 28 shows
  // that the month outranks the smaller day number.
  const Case cases[] = {
      {Local(2024, 1, 1, 0, 5), Local(2023, 12, 31, 23, 55), true},
      {Local(2024, 3, 10, 23, 59), Local(2024, 3, 10, 0, 0), false},
      {Local(2024, 2, 1), Local(2024, 3, 1), false},
      {Local(2024, 3, 1), Local(2024, 2, 28), true},
      {Local(2023, 12, 31), Local(2024, 1, 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.CheckDayAfter(c.current, c.compare), c.after) << c.current.ToString();
    EXPECT_TRUE(engine.Log().HasCaptured("Compare day " + c.current.ToString() + " & " +
                                         c.compare.ToString()));
  }
  // With the reward taken at the current time there is no new day, until newDayReset forces one.
  p.SetLastTimeGetDailyReward(clock);
  EXPECT_FALSE(p.CheckNewDay());
  p.newDayReset = true;
  EXPECT_TRUE(p.CheckNewDay());
}

TEST_F(ProfileFixture, FreeSpinWaitCountsDownFromTwoHours) {
  game::DataManager& p = Begin();
  p.SetTimeSpin();
  EXPECT_TRUE(engine.Log().HasCaptured("Set date time: " + clock.ToString()));
  EXPECT_EQ(p.GetTimeSpinLeft(), 7200);
  // Moves the clock by one second plus half a second's worth of ticks.
  clock = *DateTime::FromTicks(clock.Ticks() + DateTime::kTicksPerSecond + 5'000'000,
                               game::DateTimeKind::Local);
  EXPECT_EQ(p.GetTimeSpinLeft(), 7199);  // 1.5 s elapsed truncates to 1
  // Total elapsed time is now 1.5 + 7199 = 7200.5 s, which truncates to 7200 and leaves 7200 -
  // 7200 = 0.
  clock = *DateTime::FromTicks(clock.Ticks() + 7199 * DateTime::kTicksPerSecond,
                               game::DateTimeKind::Local);
  EXPECT_EQ(p.GetTimeSpinLeft(), 0);
}

TEST_F(ProfileFixture, FreeSpinTimeFarInTheFutureIsALongWaitNotReady) {
  game::DataManager& p = Begin();
  p.SetTimeSpineFree(Local(9999, 1, 1));  // a clock that was set back by millennia
  // The wait in seconds is far beyond 32 bits. It must stop at the largest int, because a wrapped
  // value could turn negative and make the spin look ready.
  EXPECT_EQ(p.GetTimeSpinLeft(), 2147483647);
}

TEST_F(ProfileFixture, SkinOwnershipVideoCountsAndUnlockAllDefault) {
  content.Write("AnimSkinDatabase.json", kSkins);
  game::DataManager& p = Begin();
  LoadAll();
  const game::AnimSkinData& standard = *p.GetBoySkinData(0);
  const game::AnimSkinData& neon = *p.GetBoySkinData(3);
  EXPECT_EQ(neon.SkinName, "neon");
  // The record has no SkinName, so it reads as "default".
  EXPECT_EQ(standard.SkinName, "default");

  // A skin whose UnlockType is Default is owned even when the store holds a 0 for it.
  store.SetInt("IS_UNLOCK_SKIN__BOY_0", 0);
  EXPECT_TRUE(p.IsUnlockedBoySkin(standard));
  EXPECT_FALSE(p.IsUnlockedBoySkin(neon));
  p.isUnlockAll = true;
  EXPECT_TRUE(p.IsUnlockedBoySkin(neon));  // an absent key follows the switch
  store.SetInt("IS_UNLOCK_SKIN__BOY_3", 0);
  EXPECT_FALSE(p.IsUnlockedBoySkin(neon));  // a stored 0 does not
  p.isUnlockAll = false;
  // Unlocking has to replace the 0 stored above, and ownership must then hold with the switch off.
  p.UnlockBoySkin(3);
  EXPECT_TRUE(p.IsUnlockedBoySkin(neon));
  // Passes the boy's record on purpose: its id 3 is looked up under the girl key, where nothing
  // was unlocked.
  EXPECT_FALSE(p.IsUnlockedGirlSkin(neon));  // kinds keep separate keys

  // The amounts add up, 1 + 1 = 2, and the counter works for id 5 although no girl record has that
  // id.
  p.AddNumAdsWatchToUnlockGirlSkin(5, 1);
  p.AddNumAdsWatchToUnlockGirlSkin(5, 1);
  EXPECT_EQ(store.GetInt("NUM_ADS_UNLOCK_SKIN_GIRL_5"), 2);
  EXPECT_EQ(p.NumAdsWatchToUnlockGirlSkin(5), 2);
  EXPECT_EQ(p.NumAdsWatchToUnlockBoySkin(5), 0);
}

TEST_F(ProfileFixture, EquippingStoresLogsAndAppliesTheSkin) {
  content.Write("AnimSkinDatabase.json", kSkins);
  engine::AnalyticsService analytics(engine.Log(), engine.GetTime(), {});
  game::DataManager& p = Begin();
  // The manager gets a plain pointer, so analytics must outlive its use. Its events show up in the
  // log at Info level, where the test counts them.
  p.analytics = &analytics;
  LoadAll();
  std::vector<int> boyChanges;
  p.OnBoySkinChange.AddListener(
      [&](const game::AnimSkinData& s) { boyChanges.push_back(s.SkinId); });
  int arrowReskins = 0;

  p.SelectBoySkin(3);
  EXPECT_EQ(p.SelectedBoySkinID(), 3);
  EXPECT_EQ(p.GetCurrentBoySkinData()->SkinId, 3);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Info, "equipped_boyfriend_3"),
            1);
  p.SelectArrowSkin(2);  // no match running: only stored
  // Set only after the first arrow selection, which had to cope with an empty callback. The count
  // of 1 therefore belongs to the second selection alone.
  p.setArrowSkin = [&] { ++arrowReskins; };
  p.SelectArrowSkin(1);
  EXPECT_EQ(arrowReskins, 1);
  EXPECT_EQ(store.GetInt("SELECTED_SKIN_ID_ARROW"), 1);
  p.SelectGirlSkin(0);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Info, "equipped_girlfriend_0"),
            1);

  // An id no record has is stored as asked, but there is no record to put on.
  p.SelectBoySkin(42);
  // Only skin 3 was announced; selecting 42 must not call listeners, since there is no record to
  // pass them.
  EXPECT_EQ(boyChanges, std::vector<int>{3});
  EXPECT_EQ(p.GetCurrentBoySkinData(), nullptr);
  // One error in total, although the missing id was both selected and looked up.
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "no boy skin has id 42"),
            1);
}

TEST_F(ProfileFixture, PvPOpponentIsNoneUntilDrawnThenKept) {
  content.Write("AnimSkinDatabase.json", kSkins);
  content.Write("BotDatabase.json", R"({"BotData": [{"Name": "Rook"}, {"Name": "Fable"}]})");
  game::DataManager& p = Begin();
  LoadAll();
  // With false the call only returns the opponent already drawn, so it gives null until a call
  // with true has drawn one.
  EXPECT_EQ(p.GetRandomBoySkinData(false), nullptr);
  EXPECT_EQ(p.CurBotData(), nullptr);
  const game::AnimSkinData* drawn = p.GetRandomBoySkinData(true);
  ASSERT_NE(drawn, nullptr);
  // Compares pointers: the same record comes back, not a new draw.
  EXPECT_EQ(p.GetRandomBoySkinData(false), drawn);
  p.SetRandomBotData();
  ASSERT_NE(p.CurBotData(), nullptr);
  // The draw is random, so either name is right.
  EXPECT_TRUE(p.CurBotData()->Name == "Rook" || p.CurBotData()->Name == "Fable");
}

TEST_F(ProfileFixture, ContainersLoadOneAfterTheOtherAndMissingOnesStayEmpty) {
  content.Write("AnimSkinDatabase.json", kSkins);
  content.Write("ArrowSkinDatabase.json", R"({"ArrowData": [{"SkinId": 0}]})");  // unreadable
  content.Write("BotDatabase.json", R"({"BotData": [{"Name": "Rook"}]})");
  content.Write("settings/DataManager.json", R"({"isUnlockAll": true, "newDayReset": true})");
  game::DataManager& p = Begin();
  // The settings file is applied by the time Begin returns, before a frame has run, while the
  // containers are still empty.
  EXPECT_TRUE(p.isUnlockAll);
  EXPECT_TRUE(p.newDayReset);
  EXPECT_FALSE(p.isDataLoaded);
  EXPECT_FALSE(p.AnimSkinData.has_value());
  // One frame is enough for the first container and no more, which shows that they load in turn.
  engine.StepFrames(1);
  EXPECT_TRUE(p.AnimSkinData.has_value());
  EXPECT_FALSE(p.BotData.has_value());  // still waiting its turn
  LoadAll();
  EXPECT_FALSE(p.ArrowSkinData.has_value());
  EXPECT_FALSE(p.DailyRewardData.has_value());
  EXPECT_FALSE(p.SpinData.has_value());
  // The unreadable arrow file and the missing ones do not keep the bots from loading.
  ASSERT_TRUE(p.BotData.has_value());
  EXPECT_EQ(p.BotData->BotData.size(), 1u);
  // The error names the file, the record's index and the missing field, so the content can be
  // corrected from the log alone.
  EXPECT_EQ(engine.Log().CountCapturedContaining(
                engine::LogLevel::Error, "ArrowSkinDatabase.json: ArrowData[0]: UnlockType"),
            1);
  // Lookups into an empty container answer none instead of failing.
  EXPECT_EQ(p.GetCurrentArrowSkinData(), nullptr);
}

TEST_F(ProfileFixture, ShopFirstOpenIsStoredOnce) {
  game::DataManager& p = Begin();
  // Passing true records that the shop has now been opened, so the getter turns false and the key
  // holds 0. The default of -1 below proves that the 0 was really written.
  p.SetIsFirstTimeOpenShop(true);
  EXPECT_FALSE(p.IsFirstTimeOpenShop());
  EXPECT_EQ(store.GetInt("FIRST_OPEN_SHOP", -1), 0);
}
