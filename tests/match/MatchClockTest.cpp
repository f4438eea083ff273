// How the match clock is pulled towards the heard song on one tick.
#include <gtest/gtest.h>

#include "match/MatchClock.h"

namespace {

constexpr float kTick = 0.02f;

TEST(MatchClockTest, SmallErrorsStayLargeOnesCloseByHalfWithinHalfAndDoubleSpeed) {
  struct Case {
    double target;
    float correction;
  };
  const float timer = 10.0f;
  for (const Case c : {
           Case{10.0015, 0.0f},   // within the dead band: the card moves in buffer steps
           Case{9.9985, 0.0f},    //
           Case{10.010, 0.005f},  // behind: half the error
           Case{9.990, -0.005f},  // ahead: half the error back
           Case{10.500, kTick},   // a stall: at most twice the speed
           Case{9.500, -0.01f},   // far ahead: at least half the speed, never backwards
       }) {
    EXPECT_NEAR(game::MatchClock::Correction(timer, c.target, kTick), c.correction, 1e-6f)
        << "towards " << c.target;
  }
}

TEST(MatchClockTest, TheTargetIsTheHeardSongAtTheTickLessTheOffset) {
  // Heard 12.5 s into the song at the frame's moment, this tick 15 ms before it, the sound
  // reaching the player 100 ms late.
  EXPECT_NEAR(game::MatchClock::Target(12.5, 0.015, 0.1f), 12.385, 1e-6);
  EXPECT_NEAR(game::MatchClock::Target(12.5, -0.001, 0.0f), 12.5, 1e-9);
}

}  // namespace
