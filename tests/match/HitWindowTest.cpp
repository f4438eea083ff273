// The hit window on the real play field: a lane key pressed some milliseconds from a note's time
// hits or is the empty lane's "bad" miss, the same at the slowest, a middle and the fastest
// speed of the shipped songs; notes are on screen long enough to read.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/ArrowButtonControll.h"
#include "match/LaneLayout.h"

namespace matchtest {
namespace {

class HitWindowTest : public MatchFixture {
 protected:
  void Until(float t) {
    for (int guard = 0; driver->Timer() < t && guard < 100000; ++guard) Ticks(1);
  }
};

TEST_F(HitWindowTest, APressHitsFrom120MsBeforeTo120MsAfterItsNoteAtEverySpeed) {
  constexpr float kNote = 3.0f;
  struct Case {
    float offset;  // seconds from the note's time
    bool hits;
  };
  const Case cases[] = {
      {-0.120f, true}, {0.120f, true}, {0.0f, true}, {-0.170f, false}, {-0.300f, false}};
  for (float speed : {1.2f, 2.0f, 2.6f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("speed " + std::to_string(speed) + ", offset " + std::to_string(c.offset));
      WriteChart(R"({"mustHitSection":true,"sectionNotes":[[3000,1,0],[9000,4,0]]})", speed);
      ASSERT_TRUE(StartMatch());
      // The press is judged on the clock of the frame it arrives in: land it inside the offset.
      const float at = kNote + c.offset;
      Until(c.offset > 0.0f ? at - 0.02f : at);
      input->QueueKey({engine::KeyCode::F, true, false});
      input->QueueKey({engine::KeyCode::F, false, false});
      Ticks(1);
      if (c.hits) {
        EXPECT_EQ(driver->Misses(), 0);
        EXPECT_EQ(driver->Score(), 10);
      } else {
        EXPECT_EQ(driver->Misses(), 1);  // "bad": the lane was empty
        EXPECT_EQ(driver->Score(), -10);
      }
      panel->SetActive(false);
    }
  }
}

TEST_F(HitWindowTest, EveryNoteIsOnScreenForMostOfItsFall) {
  // The button row sits 150 pixels up a 1080-pixel canvas; a head is 95 pixels tall.
  for (float speed : {1.2f, 2.0f, 2.6f}) {
    SCOPED_TRACE(speed);
    WriteChart(R"({"mustHitSection":true,"sectionNotes":[[3000,1,0],[9000,4,0]]})", speed);
    ASSERT_TRUE(StartMatch());
    const float pixelsPerSecond = game::LaneLayout::For(speed).screenSpeed;
    EXPECT_GE((1080.0f + 47.0f - 150.0f) / pixelsPerSecond, 0.8f);
    // The marker is a second of fall above its button, at or above the top of the canvas.
    const float rise =
        stage.markers[1]->Position().y - stage.buttons[1]->GetGameObject().Position().y;
    EXPECT_NEAR(rise, pixelsPerSecond, 0.5f);
    EXPECT_GE(stage.markers[1]->Position().y, 1080.0f);
    panel->SetActive(false);
  }
}

}  // namespace
}  // namespace matchtest
