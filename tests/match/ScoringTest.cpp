// Score and misses texts, accuracy, the health bar's limits and the loss trigger.
#include <gtest/gtest.h>

#include <tuple>

#include "MatchFixture.h"
#include "match/Accuracy.h"
#include "match/HealthStep.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace matchtest {
namespace {

// Drives the health bar, score and misses of a running match directly through the driver, then
// checks Accuracy and HealthStep on their own. StartLongMatch gives a test a 0 to 100 bar standing
// at 50, and Step applies one change and waits for the bar to arrive. PlusSlider subtracts its
// argument, so a miss passes a negative value and raises the bar, and the loss lies at the bar's
// maximum.
class ScoringTest : public MatchFixture {
 protected:
  // A running match whose only note comes late, so the clock passes 4 s with nothing judged.
  void StartLongMatch(float barMax = 100.0f) {
    WriteChart(R"({"mustHitSection":true,"sectionNotes":[[20000,0,0]]})");
    ASSERT_TRUE(StartMatch());
    Bar().SetRange(0.0f, barMax);
    Bar().SetValue(50.0f);
  }
  void Step(float sl) {
    driver->PlusSlider(sl);
    Seconds(0.6f);
  }
};

TEST_F(ScoringTest, MissesPushTheBarTo70AndNoFurther) {
  StartLongMatch();
  driver->unitSlide = 10.0f;
  // From 50 the first two steps give 60 and 70; at 70 a further miss is ignored, so the bar never
  // reaches the maximum this way.
  for (float expected : {60.0f, 70.0f, 70.0f, 70.0f}) {
    Step(-driver->unitSlide);
    EXPECT_FLOAT_EQ(Bar().Value(), expected);
  }
  EXPECT_FALSE(recover->ActiveSelf());
}

TEST_F(ScoringTest, OneStepReachingTheMaximumLosesOnlyAfterFourSecondsOfClock) {
  StartLongMatch();
  Seconds(5.0f);  // clock 3.0
  // One step of 50 jumps from below 70 straight to 100, but the clock is still under 4 s, so the
  // match goes on.
  Step(-50.0f);
  EXPECT_FLOAT_EQ(Bar().Value(), 100.0f);
  EXPECT_FALSE(recover->ActiveSelf());
  EXPECT_TRUE(driver->isPlayGame);

  Bar().SetValue(50.0f);
  Seconds(0.5f);  // clock past 4
  // Called without Step's wait: the loss must show at once, before the bar has moved.
  driver->PlusSlider(-50.0f);
  EXPECT_TRUE(recover->ActiveSelf());
  EXPECT_FALSE(driver->isPlayGame);
}

TEST_F(ScoringTest, AHitAtTwentyOrBelowChangesNeitherBarNorIcons) {
  StartLongMatch();
  Bar().SetValue(20.0f);
  const auto before = driver->iconBoy->sprite;
  Step(10.0f);
  EXPECT_FLOAT_EQ(Bar().Value(), 20.0f);
  EXPECT_EQ(driver->iconBoy->sprite, before);
}

TEST_F(ScoringTest, ASecondStepStartsFromTheValueOnScreen) {
  StartLongMatch();
  driver->PlusSlider(-10.0f);
  Ticks(5);  // part way to 60
  const float shown = Bar().Value();
  ASSERT_GT(shown, 50.0f);
  ASSERT_LT(shown, 60.0f);
  Step(-10.0f);
  // The second step counts from the shown value; counted from the first step's target, it would
  // end at 70.
  EXPECT_FLOAT_EQ(Bar().Value(), shown + 10.0f);
}

TEST_F(ScoringTest, TheStageBarAllowsALossWithTheSongsStep) {
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[20000,0,0]]})");
  ASSERT_TRUE(StartMatch());
  driver->unitSlide = 20.0f;
  Seconds(6.5f);
  Step(-20.0f);
  EXPECT_FALSE(recover->ActiveSelf());
  driver->PlusSlider(-20.0f);
  EXPECT_TRUE(recover->ActiveSelf());
}

TEST_F(ScoringTest, TextsFollowScoreAndMissesAndGoBelowZero) {
  StartLongMatch();
  driver->PlusScore(-10);
  driver->PlusMisses(1);
  driver->PlusScore(-10);
  driver->PlusMisses(1);
  EXPECT_EQ(driver->textScoreAndMisses->text, "Score : -20 | Misses : 2");
  EXPECT_EQ(driver->textAccuracy->text, "Accuracy : 0%");
  driver->CalculateAccuracy();
  EXPECT_EQ(driver->textAccuracy->text, "Accuracy: 0%");
}

TEST(AccuracyTest, TextsRoundToOneDecimalHalvesToEven) {
  // More misses than notes, and no notes at all, both give 0%. 1 miss in 16 is 93.75, an exact
  // half that goes to 93.8.
  for (const auto& [misses, notes, text] :
       {std::tuple{2, 3, "Accuracy: 33.3%"}, std::tuple{0, 3, "Accuracy: 100%"},
        std::tuple{1, 8, "Accuracy: 87.5%"}, std::tuple{3, 3, "Accuracy: 0%"},
        std::tuple{5, 3, "Accuracy: 0%"}, std::tuple{1, 16, "Accuracy: 93.8%"},
        std::tuple{0, 0, "Accuracy: 0%"}}) {
    EXPECT_EQ(game::Accuracy::Text(game::Accuracy::Compute(misses, notes)), text)
        << misses << "/" << notes;
  }
  // Only this value tells the rounding rule apart: half up would give 0.3.
  EXPECT_EQ(game::Accuracy::Format(0.25f), "0.2");
  EXPECT_EQ(game::Accuracy::Format(0.75f), "0.8");
}

TEST(HealthStepTest, LimitsAndEnds) {
  using game::HealthStep;
  EXPECT_TRUE(HealthStep::Plan(70.0f, -10.0f, 0.0f, 100.0f).ignored);
  EXPECT_TRUE(HealthStep::Plan(20.0f, 10.0f, 0.0f, 100.0f).ignored);
  // 21 is just above the limit, so the step counts: 21 - 30 = -9, held at 0.
  EXPECT_FLOAT_EQ(HealthStep::Plan(21.0f, 30.0f, 0.0f, 100.0f).target, 0.0f);
  // 69 is just under the limit, so 69 + 40 = 109 is held at 100 and flagged as reaching the
  // maximum.
  const HealthStep loss = HealthStep::Plan(69.0f, -40.0f, 0.0f, 100.0f);
  EXPECT_TRUE(loss.reachesMax);
  EXPECT_FLOAT_EQ(loss.target, 100.0f);
}

}  // namespace
}  // namespace matchtest
