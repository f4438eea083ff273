// The chart component in a scene, and the rounding the match clock shares with it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "ChartText.h"
#include "charts/ReadSongData.h"
#include "charts/Round5.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace game {
namespace {

// Checks the chart component inside an engine and, apart from it, the rounding in Round5 and
// RoundHalfEven. Adding the component sets ReadSongData::Ins, through which the results of a read
// are then reached. The reads share one component and run in order, a good chart first, so that
// the failed ones after it also show that its notes and sections are gone. Messages are checked
// through the log capture, which has to start before the reads.
TEST(ReadSongData, ReadsIntoItsOwnFieldsAndReportsChartsThatDoNotRead) {
  engine::Engine engine;
  engine.Log().SetEcho(false);
  engine.Log().StartCapture();
  auto& reader = engine.CreateObject("ReadSongData").AddComponent<ReadSongData>();
  ASSERT_EQ(ReadSongData::Ins, &reader);

  const engine::TextAsset chart{"songs/Tutorial/Tutorial-hard.json",
                                testing::ChartJson(testing::SectionJson(true, "[1234,1,0]"))};
  EXPECT_TRUE(reader.ReadDataNew(chart));
  EXPECT_TRUE(engine.Log().HasCaptured("songs/Tutorial/Tutorial-hard.jsonname Dif"));
  ASSERT_EQ(ReadSongData::Ins->dataSong.size(), 1u);
  EXPECT_EQ(ReadSongData::Ins->dataTime.front(), 1.234f);

  EXPECT_FALSE(reader.ReadDataNew(engine::TextAsset{"broken.json", "{"}));
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "\"broken.json\""), 1);
  EXPECT_FALSE(reader.ReadDataNew(nullptr));
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "no chart"), 1);
  EXPECT_TRUE(reader.dataSong.empty());
  EXPECT_TRUE(reader.section.empty());
}

// For example, 0.015625 is 1562.5 hundred-thousandths and goes down to the even 1562, while
// 0.046875 is 4687.5 and goes up to 4688.
TEST(Round5, RoundsToFiveDecimalsWithTiesToEven) {
  struct Case {
    float in;
    float out;
  };
  // k/64 with k odd lands exactly halfway between two fifth decimals.
  for (Case c : {Case{1234.0f / 1000.0f, 1.234f}, Case{0.015625f, 0.01562f},
                 Case{0.046875f, 0.04688f}, Case{-0.015625f, -0.01562f}, Case{0.123456f, 0.12346f},
                 Case{0.0f, 0.0f}, Case{300.00001f, 300.0f}}) {
    EXPECT_EQ(Round5(c.in), c.out) << c.in;
  }
  EXPECT_EQ(Round5(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
}

TEST(Round5, WholeNumberStepMatchesNearbyIntEverywhere) {
  std::mt19937_64 rng(99);
  std::uniform_real_distribution<double> wide(-1e7, 1e7);
  std::uniform_int_distribution<int64_t> halves(-4000000, 4000000);
  for (int i = 0; i < 200000; ++i) {
    // Random values would hardly ever hit a tie, so every other x is a whole number plus 0.5,
    // which a double holds exactly at this size.
    const double x = i % 2 ? wide(rng) : static_cast<double>(halves(rng)) + 0.5;
    const double expected = std::nearbyint(x);
    ASSERT_EQ(RoundHalfEven(x), expected) << x;
    // A value such as -0.3 rounds to -0, which the comparison above cannot tell from +0.
    ASSERT_EQ(std::signbit(RoundHalfEven(x)), std::signbit(expected)) << x;
  }
  // 4503599627370495.5 is 2^52 - 0.5, the largest double with a fraction; from 2^52 on they are
  // all whole.
  for (double x : {-0.3, -0.0, 0.0, 0.5, -0.5, 1.5, 2.5, 4503599627370495.5, 1e300, -1e300,
                   std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(RoundHalfEven(x), std::nearbyint(x)) << x;
    EXPECT_EQ(std::signbit(RoundHalfEven(x)), std::signbit(std::nearbyint(x))) << x;
  }
}

}  // namespace
}  // namespace game
