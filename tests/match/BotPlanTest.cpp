// The PvP bot plan with a seeded random source.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Logger.h"
#include "core/Random.h"
#include "match/BotPlan.h"

namespace {

// Builds opponent notes (lane code 4) that differ only in length: 0 is a tap, above 0 a long note.
std::deque<game::Notes> Notes(std::initializer_list<float> lengths) {
  std::deque<game::Notes> notes;
  for (float length : lengths) notes.push_back({0.0f, 4, length});
  return notes;
}

class BotPlanTest : public ::testing::Test {
 protected:
  // Captured because the tests count the plan's log lines, one for each note it picks.
  BotPlanTest() {
    log.SetEcho(false);
    log.StartCapture();
  }
  engine::Logger log;
  engine::Random rng{42};
};

TEST_F(BotPlanTest, NoMaximumScoreFlagsNothing) {
  const auto flags = game::BotPlan::Build(Notes({0, 0, 0}), 0, rng, log);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 0);
  EXPECT_TRUE(log.HasCaptured("NumNoteNeedHit 0"));
}

// A maximum of 1000 asks for at least 70 hits from three notes, so the picking must end when no
// unflagged note is left.
TEST_F(BotPlanTest, ATargetBeyondTheNotesFlagsAllAndStops) {
  const auto flags = game::BotPlan::Build(Notes({0, 0, 0}), 1000, rng, log);
  EXPECT_EQ(flags, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(log.CountCaptured("AddNote"), 3);
}

TEST_F(BotPlanTest, ALongNoteCountsTwiceAndMayOvershootTheTarget) {
  // Target 1 (maxPvPScore 12: 0.84 to 1.02): one pick; a long note takes it to -1.
  for (int seed = 0; seed < 20; ++seed) {
    rng.Seed(static_cast<std::uint64_t>(seed));
    log.ClearCaptured();
    // The seed decides which of the two notes is picked, so only the count is checked. As 1 - 2 =
    // -1 skips zero, the plan must stop at zero or below.
    const auto flags = game::BotPlan::Build(Notes({100, 100}), 12, rng, log);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
    EXPECT_EQ(log.CountCaptured("AddLongNote"), 1);
  }
}

TEST_F(BotPlanTest, TheTargetRoundsHalvesToEven) {
  // The target is share times maximum score over 10, the points of one hit: 0.75 * 30 / 10 = 2.25.
  EXPECT_EQ(game::BotPlan::Target(0.75f, 30), 2);  // 2.25
  EXPECT_EQ(game::BotPlan::Target(0.8f, 100), 8);
  EXPECT_EQ(game::BotPlan::Target(0.7f, 1000), 70);
  EXPECT_EQ(game::BotPlan::Target(0.5f, 5), 0);   // 0.25
  EXPECT_EQ(game::BotPlan::Target(0.5f, 50), 2);  // 2.5 rounds to 2
}

}  // namespace
