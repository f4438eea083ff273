// What the listener hears: the device clock a pulling device stamps and a source's heard time on
// the mixer's timeline.
#include <gtest/gtest.h>

#include <vector>

#include "AudioFixture.h"
#include "audio/DevicePlaybackClock.h"

namespace {

constexpr int kRate = 48000;

TEST(DevicePlaybackClockTest, HeardFramesTrailTheRenderByTheQueueAndFollowTheWallBetweenPulls) {
  engine::DevicePlaybackClock clock(kRate, 512);
  EXPECT_EQ(clock.HeardFrames(5.0), 0.0) << "nothing is heard before the first pull";
  clock.OnBufferRendered(10.0, 4096, 512);
  struct Case {
    double wall;
    double heard;
  };
  // At the pull the buffer just rendered waits behind one queued buffer; the position then moves
  // with the wall clock and stops at what was rendered when no further pull comes.
  for (const Case c :
       {Case{10.0, 4096.0 - 1024.0}, Case{9.0, 3072.0}, Case{10.0 + 256.0 / kRate, 3328.0},
        Case{10.0 + 1024.0 / kRate, 4096.0}, Case{11.0, 4096.0}}) {
    EXPECT_NEAR(clock.HeardFrames(c.wall), c.heard, 1e-6) << "at " << c.wall;
  }
}

class HeardTimeTest : public AudioFixture {};

TEST_F(HeardTimeTest, OnTheHeadlessDeviceASourceIsHeardWhereItPlaysAndOnlyWhilePlaying) {
  engine::AudioSource& source = Source("song");
  source.SetClip(Constant("song", 5.0f, 0.1f));
  EXPECT_FALSE(source.HeardTime().has_value());
  Run(0.3f);
  source.Play();
  ASSERT_TRUE(source.HeardTime().has_value());
  EXPECT_DOUBLE_EQ(*source.HeardTime(), 0.0);
  Run(1.25f);
  EXPECT_NEAR(*source.HeardTime(), source.Time(), 1e-6);
  EXPECT_NEAR(*source.HeardTime(), 1.25, 1e-6);
  source.Pause();
  EXPECT_FALSE(source.HeardTime().has_value());
  Run(0.5f);
  source.UnPause();
  EXPECT_NEAR(*source.HeardTime(), 1.25, 1e-6) << "a resumed source goes on where it was heard";
  source.SetTime(3.0f);
  EXPECT_NEAR(*source.HeardTime(), 3.0, 1e-6);
}

}  // namespace
