// The keyboard on the real play field: lane keys press and release the buttons as fingers do,
// holds on several lanes at once, repeats ignored, nothing judged under a panel, Escape pausing
// and resuming.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/ArrowButtonControll.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace matchtest {
namespace {

using engine::KeyCode;

class LaneKeysTest : public MatchFixture {
 protected:
  // Runs frames until the match clock has reached `t` seconds of chart time.
  void Until(float t) {
    for (int guard = 0; driver->Timer() < t && guard < 100000; ++guard) Ticks(1);
  }
  void Key(KeyCode key, bool down, bool repeat = false) {
    input->QueueKey({key, down, repeat});
    Ticks(1);
  }
  // A full-screen panel over the play field, as the pause panel is in the game.
  engine::GameObject& CoveringPanel(const char* name) {
    engine::GameObject& cover = panel->CreateChild(name);
    cover.AddComponent<engine::RectTransform>().size = {1920.0f, 1080.0f};
    cover.localPosition = {960.0f, 540.0f, 0.0f};
    cover.AddComponent<engine::Image>().raycastTarget = true;
    return cover;
  }
};

TEST_F(LaneKeysTest, LaneKeysPlayTapsAndTwoOverlappingHoldsWithoutAMiss) {
  // Holds on the left and right lanes overlap from 1.2 s to 1.6 s; taps on down and up.
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,600],[1200,3,600],[1400,1,0],
      [2200,2,0],[2600,0,0],[9000,4,0]]})");
  ASSERT_TRUE(StartMatch());
  Until(1.0f);
  Key(KeyCode::D, true);
  Until(1.2f);
  Key(KeyCode::RightArrow, true);
  Until(1.4f);
  Key(KeyCode::F, true);
  Key(KeyCode::F, false);
  Until(2.0f);  // both holds over
  Key(KeyCode::D, false);
  Until(2.2f);
  Key(KeyCode::J, true);
  Key(KeyCode::J, false);
  Until(2.3f);
  Key(KeyCode::RightArrow, false);
  Until(2.6f);
  Key(KeyCode::LeftArrow, true);
  Key(KeyCode::LeftArrow, false);
  Seconds(2.0f);
  EXPECT_EQ(driver->Misses(), 0);
  // Five heads and two completed holds.
  EXPECT_EQ(driver->Score(), 5 * 10 + 2 * 10);
}

TEST_F(LaneKeysTest, RepeatsOfAHeldKeyAreNotTouches) {
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[1000,1,0],[9000,4,0]]})");
  ASSERT_TRUE(StartMatch());
  Until(1.0f);
  Key(KeyCode::F, true);
  for (int k = 0; k < 5; ++k) Key(KeyCode::F, true, true);
  Key(KeyCode::F, false);
  EXPECT_EQ(driver->Misses(), 0);
  EXPECT_EQ(driver->Score(), 10);
}

TEST_F(LaneKeysTest, AKeyOnAnEmptyLaneIsABadMissButNotUnderAPanel) {
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[5000,1,0],[9000,4,0]]})");
  ASSERT_TRUE(StartMatch());
  Until(0.5f);
  Key(KeyCode::K, true);
  Key(KeyCode::K, false);
  EXPECT_EQ(driver->Misses(), 1);
  CoveringPanel("Popup");
  Key(KeyCode::K, true);
  Key(KeyCode::K, false);
  EXPECT_EQ(driver->Misses(), 1);
}

TEST_F(LaneKeysTest, EscapePausesARunningMatchAndResumesItFromThePausePanel) {
  engine::GameObject& pause = CoveringPanel("PauseUI");
  pause.SetActive(false);
  driver->PauseUI = &pause;
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[9000,1,0],[9500,4,0]]})");
  ASSERT_TRUE(StartMatch());
  Until(4.5f);  // a match cannot be paused in its first seconds
  Key(KeyCode::Escape, true);
  Key(KeyCode::Escape, false);
  EXPECT_TRUE(pause.ActiveSelf());
  EXPECT_FALSE(driver->isPlayGame);
  const float clock = driver->Timer();
  Seconds(1.0f);
  EXPECT_EQ(driver->Timer(), clock);
  Key(KeyCode::F, true);  // under the pause panel: not a touch
  Key(KeyCode::F, false);
  EXPECT_EQ(driver->Misses(), 0);
  Key(KeyCode::Escape, true);
  Key(KeyCode::Escape, false);
  EXPECT_FALSE(pause.ActiveSelf());
  EXPECT_TRUE(driver->isPlayGame);
  Ticks(5);
  EXPECT_GT(driver->Timer(), clock);
}

}  // namespace
}  // namespace matchtest
