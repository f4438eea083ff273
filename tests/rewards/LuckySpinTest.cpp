// The lucky-spin wheel in the built scene: opened from the home screen, spun by its buttons, on
// the profile's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "profile/SpinData.h"
#include "profile/Timer.h"
#include "rewards/LuckySpinAnim.h"
#include "rewards/UILuckySpin.h"
#include "rewards/UILuckySpinItem.h"
#include "screens/UIControll.h"
#include "ui/PointerInput.h"
#include "ui/Text.h"

namespace rewardstest {
namespace {

// A full turn settles a little after 13 s: about 10 s of turning past the segment, then about 3 s
// of swinging back. Tests that wait for a prize let 0.5 to 1 s more than this go by in all.
constexpr float kTurnSeconds = 13.0f;

// Each test drives the wheel through its buttons and compares the profile's coins and free-spin
// time with what the wheel showed. A spin's segment and prize are read right after it starts, then
// engine time runs until the wheel settles. Engine time turns the wheel, while the two-hour wait
// is passed by moving utc by hand.
class LuckySpinTest : public RewardsFixture {
 protected:
  // The wheel component belongs to the scene the base SetUp builds, so it is fetched after that,
  // and again by a test that reloads the scene.
  void SetUp() override {
    RewardsFixture::SetUp();
    spin = scene.router->SpinUI->GetComponent<game::UILuckySpin>();
    ASSERT_NE(spin, nullptr);
  }
  // Opens the wheel from home (closing it first if it is open) and answers whether the free
  // spin is offered.
  bool FreeOffered() {
    if (Shown(scene.router->SpinUI)) Press("backButton");
    if (net->Overlay() != nullptr) net->CloseOverlay();  // the interstitial on the way back
    EXPECT_TRUE(Press("spinButton"));
    return Find("freeSpinButton") != nullptr;
  }
  // What segment `index` pays as the wheel shows it now: coins, or 0 for a skin.
  int ShownCoins(int index) const {
    // Read this before the wheel stops: a won skin turns to its fallback on payment, so a later
    // call would give the fallback coins instead of 0.
    const game::SpinData& data =
        spin->spinRewardData->SpinPrizeData[static_cast<std::size_t>(index)];
    // The fallback is checked first because the record still carries its original prize type once
    // the skin is owned.
    if (spin->curPrizeState[static_cast<std::size_t>(index)] == game::PrizeState::Fallback) {
      return data.FallbackPrizeValue;
    }
    return data.PrizeType == game::PrizeType::Coin ? data.Value : 0;
  }
  // The angle of segment `index`'s label about the wheel's centre, in degrees 0-360.
  float SegmentAngle(int index) const {
    const engine::Vec3 centre = spin->spinAnim->GetGameObject().Position();
    const engine::Vec3 at =
        spin->items[static_cast<std::size_t>(index)]->GetGameObject().Position();
    const float degrees =
        std::atan2(at.y - centre.y, at.x - centre.x) * 180.0f / std::numbers::pi_v<float>;
    // atan2 answers -180 to 180, so a label straight below the centre gives -90, then 270 here;
    // one straight above gives 90, then 450, then 90.
    return std::fmod(degrees + 360.0f, 360.0f);
  }
  float PointerAngle() const {
    const engine::Vec3 centre = spin->spinAnim->GetGameObject().Position();
    const engine::Vec3 at = spin->spinAnim->GetGameObject().Find("Pointer")->Position();
    return std::atan2(at.y - centre.y, at.x - centre.x) * 180.0f / std::numbers::pi_v<float>;
  }
  // Which segment the wheel drew for the spin under way.
  int Drawn() const { return static_cast<int>(std::lround(spin->spinAnim->currentAngle / 45.0f)); }

  game::UILuckySpin* spin = nullptr;
};

TEST_F(LuckySpinTest, AFreeSpinPaysWhereTheWheelStopsAndIsFreeAgainTwoHoursLater) {
  ASSERT_TRUE(FreeOffered()) << "a new player has a free spin at once";
  EXPECT_TRUE(Shown(spin->freeImage));
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("spin " + std::to_string(round + 1));
    const int before = profile->Coin();
    const game::DateTime spunAt = profile->now();
    ASSERT_TRUE(Press("freeSpinButton"));
    const int drawn = Drawn();
    const int pays = ShownCoins(drawn);
    // While the wheel turns nothing else can be pressed, and the free wait has restarted.
    EXPECT_TRUE(spin->isSpinning);
    Seconds(1.0f);
    EXPECT_FALSE(Press("freeSpinButton"));
    // The press itself lands, so only the screen still being shown proves that it was ignored.
    EXPECT_TRUE(Press("backButton"));
    EXPECT_TRUE(Shown(scene.router->SpinUI)) << "back is blocked while the wheel turns";
    EXPECT_EQ(profile->TimeSpineFree(), spunAt);
    EXPECT_EQ(profile->Coin(), before) << "nothing is paid before the wheel stops";
    Seconds(kTurnSeconds);
    ASSERT_FALSE(spin->isSpinning);
    const float stop = SegmentAngle(drawn);
    // The segment's label must come to rest under the pointer, which stands straight above the
    // centre at 90 degrees.
    EXPECT_NEAR(stop, 90.0f, 1.0f) << "segment " << drawn << " stopped at " << stop;
    EXPECT_NEAR(PointerAngle(), 90.0f, 0.01f);
    EXPECT_EQ(profile->Coin(), before + pays);
    if (pays == 0) {
      EXPECT_EQ(spin->curPrizeState[static_cast<std::size_t>(drawn)], game::PrizeState::Fallback)
          << "a won skin is owned and shows its fallback at once";
    }
    // The wait is shown, counting down from two hours.
    EXPECT_TRUE(Shown(&spin->freeSpinCountDown->GetGameObject()));
    EXPECT_FALSE(Shown(spin->freeImage));
    EXPECT_EQ(spin->freeSpinCountDown->countDownText->text.substr(0, 5), "01:59");
    // Ten million units of utc are one second, so this stops one second short of the two hours and
    // the countdown must read 00:00:01.
    utc += 2 * kHour - 10'000'000;
    EXPECT_FALSE(FreeOffered());
    EXPECT_EQ(spin->freeSpinCountDown->countDownText->text, "00:00:01");
    utc += 10'000'000;
    ASSERT_TRUE(FreeOffered());
  }
}

TEST_F(LuckySpinTest, AVideoSpinAtAnyTimeRestartsTheFreeWait) {
  InitAds();
  ASSERT_TRUE(FreeOffered());
  Press("freeSpinButton");
  Seconds(kTurnSeconds + 1.0f);
  // Half an hour into the wait no free spin is due, so only the video can start this one.
  utc += kHour / 2;
  ASSERT_FALSE(FreeOffered());
  const int before = profile->Coin();
  ASSERT_TRUE(Press("videoSpinButton"));
  EXPECT_FALSE(spin->isSpinning) << "the spin waits for the video";
  engine.StepSeconds(5.2f);
  net->CloseOverlay();
  Ticks(1);
  ASSERT_TRUE(spin->isSpinning);
  const int pays = ShownCoins(Drawn());
  EXPECT_EQ(profile->TimeSpineFree(), profile->now());
  // The wait is back to its full 7200 s; had the video spin left it alone, 5400 s would remain.
  EXPECT_EQ(profile->GetTimeSpinLeft(), 7200);
  Seconds(kTurnSeconds + 0.5f);
  EXPECT_EQ(profile->Coin(), before + pays);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Info, "\"btn_ads_spin\""), 1);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Info, "\"btn_free_spin\""), 1);
}

// InitAds is not called here, so no video is available. The free wait must stay untouched, or the
// player would lose the free spin without a turn.
TEST_F(LuckySpinTest, NoVideoReadyOpensTheNoticeAndSpinsNothing) {
  ASSERT_TRUE(FreeOffered());
  ASSERT_TRUE(Press("videoSpinButton"));
  EXPECT_FALSE(spin->isSpinning);
  EXPECT_EQ(profile->TimeSpineFree(), game::DateTime());
  EXPECT_NE(Find("closeButton"), nullptr) << "the no-ads notice is up";
}

TEST_F(LuckySpinTest, ThePrizeIsTheFirstSegmentWhoseThresholdIsReached) {
  std::vector<game::SpinData> records;
  // Chances are cumulative upper bounds: segment 1 takes draws above 0.5 up to and including 0.8,
  // a share of 0.3.
  for (const float chance : {0.5f, 0.8f, 0.9f, 0.95f, 0.97f, 0.98f, 0.99f, 1.0f}) {
    game::SpinData record;
    record.Chance = chance;
    records.push_back(record);
  }
  // The largest float below 1 tests the top of the range without equalling the last threshold.
  const float justBelowOne = std::nextafter(1.0f, 0.0f);
  const std::vector<std::pair<float, int>> cases{
      {0.0f, 0},         {0.5f, 0}, {std::nextafter(0.5f, 1.0f), 1}, {0.8f, 1}, {0.99f, 6},
      {justBelowOne, 7}, {1.0f, 7}};
  for (const auto& [r, index] : cases) {
    EXPECT_EQ(game::UILuckySpin::PrizeIndexFor(records, r), index) << "r = " << r;
  }
  records.back().Chance = 0.9f;  // thresholds that never reach 1: the rest goes to segment 0
  EXPECT_EQ(game::UILuckySpin::PrizeIndexFor(records, justBelowOne), 0);
}

TEST_F(LuckySpinTest, TheWheelTurnsManyRoundsPastItsSegmentAndSettlesBack) {
  ASSERT_TRUE(FreeOffered());
  game::LuckySpinAnim& anim = *spin->spinAnim;
  anim.delta = 5.9f;  // a wheel whose art is offset, as an untuned one is
  engine::GameObject& wheel = *anim.Spiner;
  const float start = wheel.Rotation();
  float previous = start;
  int settled = 0;
  // Each turn is 12 rounds, plus a 14 degree overshoot, plus the way to the segment at -45 degrees
  // per index. The first also takes up the art offset: 4320 + 14 + 5.9 - 90 = 4249.9. The second
  // starts from segment 2, so the offset is already in: 4320 + 14 + 90 - 225 = 4199.
  for (const auto& [segment, turn] : std::vector<std::pair<int, float>>{
           {2, 12 * 360.0f + 14.0f + 5.9f - 90.0f}, {5, 12 * 360.0f + 14.0f + 90.0f - 225.0f}}) {
    SCOPED_TRACE("segment " + std::to_string(segment));
    const int before = settled;
    anim.PlaySpinAnim(segment, [&] { ++settled; });
    Seconds(5.0f);
    EXPECT_GT(wheel.Rotation() - previous, 0.85f * turn) << "most of the turn comes early";
    // Just past ten seconds the wheel stands at its furthest point, overshoot included, and the
    // callback has not run yet.
    Seconds(5.02f);
    EXPECT_NEAR(wheel.Rotation() - previous, turn, 0.05f);
    EXPECT_EQ(settled, before);
    Seconds(3.1f);
    ASSERT_EQ(settled, before + 1);
    EXPECT_NEAR(wheel.Rotation() - previous, turn - 14.0f, 0.05f);
    previous = wheel.Rotation();
    // Whole rounds drop out: for segment 2 the wheel has moved 4235.9 degrees, and 4235.9 - 5.9 +
    // 90 is exactly 12 rounds.
    EXPECT_NEAR(
        std::remainder(previous - start - 5.9f + 45.0f * static_cast<float>(segment), 360.0f), 0.0f,
        0.05f);
  }
}

// The key only plays the animation: the coins, the free-spin time and the offered button must all
// stay as they were.
TEST_F(LuckySpinTest, SpaceTurnsTheWheelToSegmentThreeWithoutAPrize) {
  ASSERT_TRUE(FreeOffered());
  input->QueueKey({engine::KeyCode::Space, true, false});
  input->QueueKey({engine::KeyCode::Space, false, false});
  Ticks(1);
  EXPECT_TRUE(spin->spinAnim->IsTurning());
  Seconds(kTurnSeconds + 0.5f);
  EXPECT_NEAR(SegmentAngle(3), 90.0f, 1.0f);
  EXPECT_EQ(profile->Coin(), 0);
  EXPECT_EQ(profile->TimeSpineFree(), game::DateTime());
  EXPECT_NE(Find("freeSpinButton"), nullptr);
}

TEST_F(LuckySpinTest, ASpinCutShortByClosingTheAppIsPaidAtTheNextShowing) {
  ASSERT_TRUE(FreeOffered());
  Press("freeSpinButton");
  // The drawn segment is read now because the reload replaces the wheel that holds it.
  const int pays = ShownCoins(Drawn());
  Seconds(2.0f);
  // The app closes mid-turn; the store is all that is kept.
  engine.LoadScene(game::SampleSceneBuilder::kSceneName);
  Ticks(2);
  // The reload makes a new profile, so the pointer is taken again and the test clock put back
  // before its data finishes loading.
  profile = game::DataManager::Ins;
  profile->now = [this] { return game::LocalClock::AtUtc(utc); };
  for (int i = 0; i < 50 && !profile->isDataLoaded; ++i) Ticks(1);
  spin = scene.router->SpinUI->GetComponent<game::UILuckySpin>();
  // Opening the wheel pays the pending prize, and the refused free spin shows that the restarted
  // wait was stored too.
  ASSERT_FALSE(FreeOffered());
  EXPECT_EQ(profile->Coin(), pays);
  EXPECT_EQ(profile->PendingSpinPrize(), -1);
  // A second showing must find nothing pending, since -1 means the prize was cleared when paid.
  Press("backButton");
  Press("spinButton");
  EXPECT_EQ(profile->Coin(), pays) << "paid once";
}

}  // namespace
}  // namespace rewardstest
