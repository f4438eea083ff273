// Every generated chart, read the way the game's chart reader reads it.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ContentFiles.h"

namespace content_test {
namespace {

// Loads a song's match record and its three charts, then checks chart structure, note timing, the
// rise in difficulty and the record values that depend on the charts. The fixture stores the
// charts as easy, normal, hard, and the tests pick them by that index. Structure is tested on the
// raw JSON; the other checks on notes use the flat list from ReadNotes, where each note knows its
// side. The tallies below count the player's notes and feed both the difficulty and the score
// checks.
struct Counts {
  int player = 0;
  int playerHolds = 0;
};

// A held note counts in both totals: three player notes, one of them with a length, give player 3
// and playerHolds 1. Opponent notes are left out.
Counts CountPlayer(const std::vector<SidedNote>& notes) {
  Counts c;
  for (const SidedNote& n : notes) {
    if (!n.player) continue;
    ++c.player;
    c.playerHolds += n.lengthMs > 0.0 ? 1 : 0;
  }
  return c;
}

class SongChartTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    record_ = MatchRecord(GetParam());
    ASSERT_TRUE(record_.is_object());
    // This order fixes what charts_[0], [1] and [2] mean in the tests. A failed ASSERT in SetUp
    // keeps the test body from running, so the bodies can index all three.
    for (const char* key : {"dataEasy", "data", "dataHard"}) {
      charts_.push_back(LoadJson(record_.at(key).get<std::string>()));
      ASSERT_TRUE(charts_.back().is_object()) << key << " is not a JSON object";
    }
  }
  nlohmann::json record_;
  std::vector<nlohmann::json> charts_;  // easy, normal, hard
};

TEST_P(SongChartTest, ChartsHaveTheStructureTheReaderExpects) {
  for (const nlohmann::json& chart : charts_) {
    ASSERT_TRUE(chart.at("song").is_object());
    const nlohmann::json& song = chart.at("song");
    EXPECT_TRUE(chart.at("bpm").is_number_integer());
    EXPECT_TRUE(song.at("speed").is_number());
    ASSERT_TRUE(song.at("notes").is_array());
    EXPECT_EQ(chart.at("sections").get<std::size_t>(), song.at("notes").size());
    for (const auto& section : song.at("notes")) {
      ASSERT_TRUE(section.at("mustHitSection").is_boolean());
      ASSERT_TRUE(section.at("sectionNotes").is_array());
      for (const auto& entry : section.at("sectionNotes")) {
        // An entry is time, lane and length. The size is asserted first because at() throws beyond
        // the end.
        ASSERT_EQ(entry.size(), 3u);
        EXPECT_GE(entry.at(0).get<double>(), 0.0);
        EXPECT_GE(entry.at(1).get<int>(), 0);
        EXPECT_LE(entry.at(1).get<int>(), 7);
        EXPECT_GE(entry.at(2).get<double>(), 0.0);
      }
    }
  }
}

TEST_P(SongChartTest, NotesSitOnTheGridLateEnoughAndNeverTwiceAtOneTimePerSide) {
  const double sectionTime = record_.at("sectionTime").get<double>();
  // A section has 16 steps; with a sectionTime of 2.4 a step lasts 150 ms.
  const double stepMs = sectionTime * 1000.0 / 16.0;
  for (const nlohmann::json& chart : charts_) {
    const std::vector<SidedNote> notes = ReadNotes(chart);
    const double endMs = chart.at("sections").get<double>() * sectionTime * 1000.0;
    std::set<std::pair<bool, double>> seen;
    for (const SidedNote& n : notes) {
      // The side is part of the key, so player and opponent may have notes at the same moment, but
      // one side may not. Times are compared as exact doubles.
      EXPECT_TRUE(seen.emplace(n.player, n.timeMs).second)
          << (n.player ? "player" : "opponent") << " has two notes at " << n.timeMs << " ms";
      const double steps = n.timeMs / stepMs;
      // The tolerance is in steps, not milliseconds: 0.001 of a 150 ms step is 0.15 ms. It absorbs
      // rounding in the stored times.
      EXPECT_NEAR(steps, std::round(steps), 1e-3) << n.timeMs << " ms is off the beat grid";
      EXPECT_GE(n.timeMs, 2500.0 - 1e-3) << "a note comes before the player can get ready";
      // A held note must also end before the chart does, not merely start in time.
      EXPECT_LE(n.timeMs + n.lengthMs, endMs);
    }
  }
}

TEST_P(SongChartTest, DensityRisesWithDifficulty) {
  const Counts easy = CountPlayer(ReadNotes(charts_[0]));
  const Counts normal = CountPlayer(ReadNotes(charts_[1]));
  const Counts hard = CountPlayer(ReadNotes(charts_[2]));
  EXPECT_GT(easy.player, 0);
  EXPECT_GT(easy.playerHolds, 0);
  EXPECT_LT(easy.player, normal.player);
  EXPECT_LT(normal.player, hard.player);
}

TEST_P(SongChartTest, RecordValuesFitTheCharts) {
  const nlohmann::json& normal = charts_[1];
  const int bpm = normal.at("bpm").get<int>();
  const double sectionTime = record_.at("sectionTime").get<double>();
  // One chart section is four beats.
  EXPECT_NEAR(sectionTime, 240.0 / bpm, 1e-5);
  // At 100 bpm a section lasts 240 / 100 = 2.4 s, so the limits below allow 25 to 50 sections.
  const double length = normal.at("sections").get<double>() * sectionTime;
  EXPECT_GE(length, 60.0);
  EXPECT_LE(length, 120.0);
  const double speed = normal.at("song").at("speed").get<double>();
  EXPECT_GE(speed, 1.0);
  EXPECT_LE(speed, 2.8);
  // Mixed records have no such key, so the check is left out for them.
  if (record_.contains("maxPvPScore")) {
    const Counts c = CountPlayer(ReadNotes(normal));
    // Each player note is worth 10 and a held one 10 more: 140 notes with 8 holds among them give
    // 10 * 148 = 1480. Changing the normal chart's player notes therefore means updating the
    // record.
    EXPECT_EQ(record_.at("maxPvPScore").get<int>(), 10 * (c.player + c.playerHolds));
  }
  // The match's health bar runs 0-70 and starts at 35; steps against the player stop at 70 and
  // steps for the player at 20. The step must let the bar climb from the start to a value below
  // 70 from which one more miss reaches the end (a loss is possible), without the very first
  // miss ending the match.
  const double unit = record_.at("unitSlide").get<double>();
  constexpr double kBarMax = 70.0;
  constexpr double kBarStart = kBarMax / 2;
  EXPECT_LT(kBarStart + unit, kBarMax);
  bool lossPossible = false;
  // Walks the bar up one step at a time from the start. A step of 10 visits 35, 45, 55 and 65, and
  // 65 + 10 reaches the end. A step of 40 already fails the check above, as 35 + 40 is 75.
  for (double v = kBarStart; v < 70.0; v += unit)
    lossPossible = lossPossible || v + unit >= kBarMax;
  EXPECT_TRUE(lossPossible);
  const int accuracy = record_.at("accuracyOpponent").get<int>();
  EXPECT_GE(accuracy, 0);
  EXPECT_LE(accuracy, 100);
}

// Runs each test above once per song id, so a song added to the list is covered without a change
// here.
INSTANTIATE_TEST_SUITE_P(Songs, SongChartTest, testing::ValuesIn(AllSongIds()));

}  // namespace
}  // namespace content_test
