// The fast ordering keeps exactly the notes the quadratic reference procedure keeps.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ChartText.h"
#include "ReferenceDedup.h"
#include "charts/ChartReader.h"
#include "charts/NoteOrder.h"
#include "core/Logger.h"

namespace game {
namespace {

// Few distinct times (so most notes share one with others), -0 beside +0, runs written in order
// broken by strays: the shapes in which a stable sort and the swap procedure could part.
std::vector<Notes> RandomSide(std::mt19937& rng) {
  const int count = std::uniform_int_distribution<int>(0, 80)(rng);
  const int distinct = std::uniform_int_distribution<int>(1, 12)(rng);
  // Both ends count, so there are up to 13 times, 0 to 1500 in steps of 125, for at most 80 notes.
  std::uniform_int_distribution<int> pick(0, distinct);
  std::uniform_int_distribution<int> code(0, 7);
  std::bernoulli_distribution inOrder(0.6);
  std::vector<Notes> notes;
  float running = 0.0f;
  for (int i = 0; i < count; ++i) {
    float time = pick(rng) * 125.0f;
    // An in-order note is lifted to the highest in-order time so far: with running at 500, a pick
    // of 250 becomes 500 and repeats that time. A stray keeps its own time and leaves running
    // alone.
    if (inOrder(rng)) time = running = std::max(running, time);
    if (time == 0.0f && code(rng) < 4) time = -0.0f;
    notes.push_back({time, code(rng), static_cast<float>(i)});  // length tells entries apart
  }
  return notes;
}

// Compares length as well because it shows which of several notes at one time was kept.
void ExpectSameNotes(const std::vector<Notes>& actual, const std::vector<Notes>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < actual.size(); ++k) {
    EXPECT_EQ(actual[k].time, expected[k].time) << k;
    // -0 and +0 compare equal, so only the sign bit shows that the wrong one of the two was kept.
    EXPECT_EQ(std::signbit(actual[k].time), std::signbit(expected[k].time)) << k;
    EXPECT_EQ(actual[k].type, expected[k].type) << k;
    EXPECT_EQ(actual[k].length, expected[k].length) << k;
  }
}

TEST(NoteOrder, KeepsTheSameNoteForEveryTimeAsTheReferenceOnRandomSides) {
  std::mt19937 rng(20240611);
  NoteOrder order;
  // The order object and this vector serve all rounds, so anything left over from an earlier side
  // would show up as a difference.
  std::vector<Notes> kept;
  for (int round = 0; round < 5000; ++round) {
    SCOPED_TRACE(round);
    std::vector<Notes> notes = RandomSide(rng);
    // Worked out before the call below, so the comparison holds even if sorting rearranges its
    // input.
    const std::vector<Notes> expected = testing::ReferenceKeepLast(notes);
    order.SortKeepingLastPerTime(notes, kept);
    ExpectSameNotes(kept, expected);
    // An ASSERT inside ExpectSameNotes leaves only that helper; this ends the test at the first
    // bad round.
    if (HasFailure()) return;
  }
}

TEST(NoteOrder, ReverseOrderedAndEmptySidesAreHandled) {
  NoteOrder order;
  std::vector<Notes> kept;
  std::vector<Notes> none;
  order.SortKeepingLastPerTime(none, kept);
  EXPECT_TRUE(kept.empty());
  std::vector<Notes> reversed;
  // Integer division pairs the entries: 49 and 48 both get time 24, with different types, while 50
  // and 1 stand alone at 25 and 0.
  for (int i = 50; i > 0; --i) reversed.push_back({static_cast<float>(i / 2), i, 0.0f});
  const std::vector<Notes> expected = testing::ReferenceKeepLast(reversed);
  order.SortKeepingLastPerTime(reversed, kept);
  ExpectSameNotes(kept, expected);
}

// The whole read, sides and all, against the reference applied to the entries in chart order.
TEST(NoteOrder, ChartReadsMatchTheReferenceOnRandomCharts) {
  std::mt19937 rng(7);
  engine::Logger log;
  log.SetEcho(false);
  ChartReader reader;
  ChartSchedule out;
  std::bernoulli_distribution mustHit(0.5);
  for (int round = 0; round < 1000; ++round) {
    SCOPED_TRACE(round);
    std::vector<Notes> player;
    std::vector<Notes> opponent;
    std::string sections;
    for (int s = 0; s < 4; ++s) {
      const bool must = mustHit(rng);
      std::string entries;
      for (const Notes& n : RandomSide(rng)) {
        if (!entries.empty()) entries += ",";
        // The sign is written apart from the magnitude, so -0 reaches the chart text as -0.000000.
        entries += "[" + std::string(std::signbit(n.time) ? "-" : "") +
                   std::to_string(std::fabs(n.time)) + "," + std::to_string(n.type) + "," +
                   std::to_string(static_cast<int>(n.length) + 1000 * s) + "]";
        // Indexes stay below 80, so adding 1000 per section keeps lengths unique over the chart:
        // note 5 of section 2 gets 2005. The side then follows from the section: codes 0 to 3 are
        // the player's when it is must-hit, the opponent's when not.
        const Notes entry{n.time, n.type, n.length + 1000.0f * s};
        ((must ? n.type > 3 : n.type < 4) ? opponent : player).push_back(entry);
      }
      sections += (s ? "," : "") + testing::SectionJson(must, entries);
    }
    ASSERT_TRUE(reader.Read("random", testing::ChartJson(sections), out, log));
    ExpectSameNotes(out.dataSongListAfter, testing::ReferenceKeepLast(player));
    ExpectSameNotes(out.dataSongListOpponentAfter, testing::ReferenceKeepLast(opponent));
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace game
