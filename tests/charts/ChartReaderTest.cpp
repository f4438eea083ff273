// Reading chart text into the two sides' note and spawn-time queues.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ChartText.h"
#include "charts/ChartReader.h"
#include "charts/Round5.h"
#include "core/Logger.h"

namespace game {
namespace {

using testing::ChartJson;
using testing::SectionJson;

// Feeds chart text to one reader and one schedule and checks the queues that come out for the
// player and the opponent. The reader sorts each entry to a side by the section's flag and the
// lane code, orders each side by time and keeps one note per time. Each side is held in four
// parallel containers, which the fixture checks against one another: notes, spawn times in
// seconds, distinct times and a copy of the notes. Because reader and schedule are reused, a test
// that reads twice also shows that nothing carries over.
class ChartReaderTest : public ::testing::Test {
 protected:
  ChartReaderTest() {
    log.SetEcho(false);
    log.StartCapture();
  }
  bool Read(const std::string& text) { return reader.Read("Test-hard", text, out, log); }
  // The deques are copied to vectors so that they can be compared with literal lists, in order.
  static std::vector<Notes> Queue(const std::deque<Notes>& q) { return {q.begin(), q.end()}; }
  static std::vector<float> Queue(const std::deque<float>& q) { return {q.begin(), q.end()}; }
  // Every pairing and ordering a match relies on, for one side.
  static void ExpectConsistentSide(const std::deque<Notes>& notes, const std::deque<float>& times,
                                   const std::vector<float>& distinct,
                                   const std::vector<Notes>& after) {
    // An assertion and not an expectation, because the loop below uses one index for both queues.
    ASSERT_EQ(notes.size(), times.size());
    EXPECT_EQ(Queue(notes), after);
    ASSERT_EQ(distinct.size(), after.size());
    for (std::size_t k = 0; k < notes.size(); ++k) {
      // Note times are milliseconds and spawn times seconds, rounded by Round5, so 800 gives 0.8.
      // The same rounding has to be used here, or equal times could differ in their last bits.
      EXPECT_EQ(times[k], Round5(notes[k].time / 1000.0f)) << k;
      EXPECT_EQ(distinct[k], notes[k].time) << k;
      if (k > 0) {
        // Strictly less: equal neighbours would mean that two notes share a time on one side.
        EXPECT_LT(notes[k - 1].time, notes[k].time) << k;
      }
    }
  }
  void ExpectConsistent() {
    ExpectConsistentSide(out.dataSong, out.dataTime, out.myArray, out.dataSongListAfter);
    ExpectConsistentSide(out.dataSongOpponent, out.dataTimeOpponent, out.myArrayOpponent,
                         out.dataSongListOpponentAfter);
    EXPECT_EQ(log.CountCapturedContaining(engine::LogLevel::Error, "false"), 0);
  }

  engine::Logger log;
  ChartReader reader;
  ChartSchedule out;
};

TEST_F(ChartReaderTest, SongValuesComeFromTheRootAndTheSongObject) {
  ASSERT_TRUE(Read(ChartJson(SectionJson(true, "[500,1,0]"))));
  EXPECT_EQ(out.mySong.bpm, 150);
  EXPECT_EQ(out.mySong.sections, 4);
  EXPECT_EQ(out.song.song, "Test");
  EXPECT_TRUE(out.song.needsVoices);
  EXPECT_EQ(out.song.speed, 2.5f);
  // The parsed notes are reachable from both the root and the song object, so both must be filled.
  EXPECT_EQ(out.mySong.notes.size(), 1u);
  EXPECT_EQ(out.song.notes.size(), 1u);
  EXPECT_TRUE(log.HasCaptured("Test-hardname Dif"));
  ExpectConsistent();
}

TEST_F(ChartReaderTest, TheSectionFlagAndTheLaneCodeDecideTheSide) {
  struct Case {
    bool mustHit;
    int playerCode;
    int opponentCode;
  };
  // With the flag set, codes below 4 are the player's and the rest the opponent's; without it they
  // swap. Both entries are at 1000, which shows that one time on two sides is no clash, and the
  // codes stay as written: 6 is not brought down to 2.
  for (Case c : {Case{true, 2, 6}, Case{false, 6, 2}}) {
    SCOPED_TRACE(c.mustHit);
    ASSERT_TRUE(Read(ChartJson(SectionJson(c.mustHit, "[1000,2,0],[1000,6,0]"))));
    EXPECT_EQ(Queue(out.dataSong), (std::vector<Notes>{{1000.0f, c.playerCode, 0.0f}}));
    EXPECT_EQ(Queue(out.dataSongOpponent), (std::vector<Notes>{{1000.0f, c.opponentCode, 0.0f}}));
    EXPECT_EQ(Queue(out.dataTime), std::vector<float>{1.0f});
    EXPECT_EQ(Queue(out.dataTimeOpponent), std::vector<float>{1.0f});
    ExpectConsistent();
  }
}

TEST_F(ChartReaderTest, CodesOutsideTheEightLanesFollowTheSameRule) {
  ASSERT_TRUE(Read(ChartJson(SectionJson(true, "[10,-1,0],[20,9,0]") + "," +
                             SectionJson(false, "[30,-1,0],[40,9,0]"))));
  // The rule is a single threshold at 4, with no range check. So -1 goes where 0 to 3 go and 9
  // where 4 to 7 go, and the flag of the second section swaps both.
  EXPECT_EQ(Queue(out.dataSong), (std::vector<Notes>{{10, -1, 0}, {40, 9, 0}}));
  EXPECT_EQ(Queue(out.dataSongOpponent), (std::vector<Notes>{{20, 9, 0}, {30, -1, 0}}));
}

TEST_F(ChartReaderTest, NotesSharingATimeKeepTheLastEntryInChartOrder) {
  // A chord within a section, and an entry repeated in a later section.
  ASSERT_TRUE(
      Read(ChartJson(SectionJson(true, "[800,0,0],[800,1,50],[800,3,0]") + "," +
                     SectionJson(true, "[1200,2,0]") + "," + SectionJson(false, "[1200,6,300]"))));
  // At 800 the third entry wins whole, so its hold is 0 and not the 50 of the one before. At 1200
  // the later section has the flag off, which puts code 6 on the player's side, where it replaces
  // code 2.
  EXPECT_EQ(Queue(out.dataSong), (std::vector<Notes>{{800, 3, 0}, {1200, 6, 300}}));
  EXPECT_EQ(Queue(out.dataTime), (std::vector<float>{0.8f, 1.2f}));
  EXPECT_TRUE(out.dataSongOpponent.empty());
  ExpectConsistent();
}

TEST_F(ChartReaderTest, EntriesOutOfOrderWithinAndAcrossSectionsComeOutAscending) {
  // The second section begins before the first one ends: 500 has to move to the front and 2500
  // between 2000 and 3000, so sorting each section by itself would not do.
  ASSERT_TRUE(Read(ChartJson(SectionJson(true, "[3000,0,0],[1000,1,0],[2000,2,0]") + "," +
                             SectionJson(true, "[500,3,0],[2500,0,0]"))));
  EXPECT_EQ(
      Queue(out.dataSong),
      (std::vector<Notes>{{500, 3, 0}, {1000, 1, 0}, {2000, 2, 0}, {2500, 0, 0}, {3000, 0, 0}}));
  EXPECT_EQ(Queue(out.dataTime), (std::vector<float>{0.5f, 1.0f, 2.0f, 2.5f, 3.0f}));
  ExpectConsistent();
}

TEST_F(ChartReaderTest, EverySectionIsQueuedInOrderEmptyOnesToo) {
  ASSERT_TRUE(Read(ChartJson(SectionJson(true, "") + "," + SectionJson(false, "[100,0,0]") + "," +
                             SectionJson(true, ""))));
  // Empty sections are kept because the position in this queue is the section's number in the
  // chart; leaving them out would shift the flags.
  ASSERT_EQ(out.section.size(), 3u);
  EXPECT_TRUE(out.section[0].mustHitSection);
  EXPECT_FALSE(out.section[1].mustHitSection);
  EXPECT_EQ(out.section[1].sectionNotes.size(), 1u);
  EXPECT_EQ(out.section[2].sectionNotes.size(), 0u);
}

TEST_F(ChartReaderTest, ShortLongAndOddEntriesReadMissingElementsAsZero) {
  // Two elements: a tap. Extra elements: ignored. One element, an empty array, a bare number
  // and a text: everything missing reads as 0. Integers and fractions both read as numbers.
  ASSERT_TRUE(Read(ChartJson(
      SectionJson(true, "[100,1],[200.25,2,350.5,\"x\",7],[300],[400,\"up\",true],[500,2.9,0]," +
                            std::string("[],7,\"note\"")))));
  // The last three entries all read as time 0, lane 0, hold 0 and fall together into one note, so
  // nine entries give six notes. The lane 2.9 is cut to 2, not rounded, and the text and the true
  // read as 0.
  EXPECT_EQ(
      Queue(out.dataSong),
      (std::vector<Notes>{
          {0, 0, 0}, {100, 1, 0}, {200.25f, 2, 350.5f}, {300, 0, 0}, {400, 0, 0}, {500, 2, 0}}));
  EXPECT_TRUE(out.dataSongOpponent.empty());
  ExpectConsistent();
}

TEST_F(ChartReaderTest, MissingKeysReadAsZeroFalseAndEmpty) {
  ASSERT_TRUE(Read(R"({"song":{"notes":[{"sectionNotes":[[100,1,0],[200,5,0]]}]}})"));
  EXPECT_EQ(out.mySong.bpm, 0);
  EXPECT_EQ(out.mySong.sections, 0);
  EXPECT_EQ(out.song.song, "");
  EXPECT_FALSE(out.song.needsVoices);
  EXPECT_EQ(out.song.speed, 0.0f);
  // No "mustHitSection": codes 0-3 belong to the opponent.
  EXPECT_EQ(Queue(out.dataSongOpponent), (std::vector<Notes>{{100, 1, 0}}));
  EXPECT_EQ(Queue(out.dataSong), (std::vector<Notes>{{200, 5, 0}}));
}

// A note time beyond float range would be a note that never comes, and a match that never ends:
// such notes are skipped with a warning that points at them.
TEST_F(ChartReaderTest, NumbersOutOfRangeSaturateAndNotesThatNeverComeAreSkipped) {
  ASSERT_TRUE(Read(R"({"bpm":1e12,"sections":-99999999999,"song":{"speed":1e300,"notes":[
      {"mustHitSection":true,"sectionNotes":[[1e300,3,-1e300],[5,99999999999,0],
                                             [6,18446744073709551615,0],[7,-1.5e10,0]]}]}})"));
  // Too large a number stops at the top of the int range instead of wrapping or reading as 0.
  EXPECT_EQ(out.mySong.bpm, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so the plain negative literal
  // would have a wider type.
  EXPECT_EQ(out.mySong.sections, -2147483647 - 1);
  EXPECT_EQ(out.song.speed, std::numeric_limits<float>::infinity());
  const float inf = std::numeric_limits<float>::infinity();
  // Saturation happens before the side is chosen: -1.5e10 becomes the lowest int, which is below 4
  // and so the player's. The two huge codes become the highest int and go to the opponent. The
  // entry at 1e300 is missing because its time does not fit a float.
  EXPECT_EQ(Queue(out.dataSong), (std::vector<Notes>{{7, -2147483647 - 1, 0}}));
  EXPECT_EQ(Queue(out.dataSongOpponent),
            (std::vector<Notes>{{5, 2147483647, 0}, {6, 2147483647, 0}}));
  EXPECT_EQ(log.CountCapturedContaining(engine::LogLevel::Warning,
                                        "chart \"Test-hard\" section 0 entry 0: the note time is "
                                        "beyond range; the note is skipped"),
            1);
  ExpectConsistent();

  // Beyond double and 64-bit range too.
  ASSERT_TRUE(Read(R"({"bpm":1e400,"sections":-99999999999999999999,"song":{"speed":1e400,
      "notes":[{"mustHitSection":true,"sectionNotes":[]},
               {"mustHitSection":true,"sectionNotes":[[5,-1e99999,0],
                                                      [-1e400,18446744073709551616,1.7976931348623159e308],
                                                      [8,18446744073709551616,1.7976931348623159e308]]}]}})"));
  EXPECT_EQ(out.mySong.bpm, 2147483647);
  EXPECT_EQ(out.mySong.sections, -2147483647 - 1);
  EXPECT_EQ(out.song.speed, inf);
  EXPECT_EQ(Queue(out.dataSong), (std::vector<Notes>{{5, -2147483647 - 1, 0}}));
  // An infinite hold is kept; only a note time beyond range drops the note. The skipped entry has
  // the same lane and hold as this one, so the time alone makes the difference.
  EXPECT_EQ(Queue(out.dataSongOpponent), (std::vector<Notes>{{8, 2147483647, inf}}));
  // The numbers count from zero and include the empty first section, so they match positions in
  // the chart text.
  EXPECT_EQ(log.CountCapturedContaining(engine::LogLevel::Warning, "section 1 entry 1: the note"),
            1);
  ExpectConsistent();
}

TEST_F(ChartReaderTest, NegativeAndPositiveZeroAreOneTime) {
  // The two zeros compare equal, so they count as one time and the later entry, lane 2, is kept.
  ASSERT_TRUE(Read(ChartJson(SectionJson(true, "[0,1,0],[-0.0,2,0]"))));
  ASSERT_EQ(out.dataSong.size(), 1u);
  EXPECT_EQ(out.dataSong[0].type, 2);
  // Comparing values could not tell the zeros apart; the sign bit shows that the spawn time was
  // not left over from the entry replaced.
  EXPECT_TRUE(std::signbit(out.dataTime[0]));  // the spawn time belongs to the note kept
  ExpectConsistent();
}

TEST_F(ChartReaderTest, OneSideWithoutNotesLeavesItsQueuesEmpty) {
  for (bool mustHit : {true, false}) {
    SCOPED_TRACE(mustHit);
    ASSERT_TRUE(Read(ChartJson(SectionJson(mustHit, "[100,0,0],[200,1,0],[300,2,0]"))));
    // Codes 0 to 2 all follow the flag, so it alone decides which side gets the three notes.
    const auto& filled = mustHit ? out.dataSong : out.dataSongOpponent;
    const auto& empty = mustHit ? out.dataSongOpponent : out.dataSong;
    EXPECT_EQ(filled.size(), 3u);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE((mustHit ? out.dataTimeOpponent : out.dataTime).empty());
    ExpectConsistent();
  }
}

TEST_F(ChartReaderTest, ASecondReadLeavesNothingOfTheFirst) {
  // Fills both sides: 100 goes to the player, 200 and 300 to the opponent, along with song values
  // in the root and the song object.
  ASSERT_TRUE(Read(
      ChartJson(SectionJson(true, "[100,0,0],[200,5,0]") + "," + SectionJson(false, "[300,1,0]"))));
  // Has no opponent notes, no bpm and no song name, so anything left from the first chart would
  // show in those places.
  ASSERT_TRUE(Read(R"({"song":{"notes":[{"mustHitSection":true,"sectionNotes":[[900,2,0]]}]}})"));
  EXPECT_EQ(out.section.size(), 1u);
  EXPECT_EQ(Queue(out.dataSong), (std::vector<Notes>{{900, 2, 0}}));
  EXPECT_EQ(Queue(out.dataTime), std::vector<float>{0.9f});
  EXPECT_TRUE(out.dataSongOpponent.empty());
  EXPECT_TRUE(out.dataTimeOpponent.empty());
  EXPECT_TRUE(out.myArrayOpponent.empty());
  EXPECT_TRUE(out.dataSongListOpponentAfter.empty());
  EXPECT_EQ(out.mySong.bpm, 0);
  EXPECT_EQ(out.song.song, "");
  ExpectConsistent();
}

TEST_F(ChartReaderTest, AChartThatDoesNotReadStopsWithAnErrorAndNoNotes) {
  // "sections" is how many sections are queued before reading stops, and "problem" is a piece of
  // the message that must name the cause.
  struct Case {
    const char* name;
    std::string text;
    std::size_t sections;
    const char* problem;
  };
  const std::string good = SectionJson(true, "[100,0,0]");
  const Case cases[] = {
      {"not JSON", "{\"song\": {\"notes\": [", 0, "is not JSON"},
      {"empty text", "", 0, "is not JSON"},
      {"root is a list", "[1,2,3]", 0, "\"notes\""},
      {"no song object", R"({"bpm":100})", 0, "\"notes\""},
      {"notes is not a list", R"({"song":{"notes":{"a":1}}})", 0, "\"notes\""},
      {"section without sectionNotes",
       ChartJson(good + "," + good + ",{\"mustHitSection\":true}," + good), 2,
       "\"sectionNotes\" array in section 2"},
      {"sectionNotes is a number", ChartJson(good + ",{\"sectionNotes\":5}"), 1,
       "\"sectionNotes\" array in section 1"},
      {"section is not an object", ChartJson("7"), 0, "section 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This chart gives the opponent a note and the song a bpm, so the empty values checked below
    // have to come from the failed read clearing them.
    ASSERT_TRUE(Read(ChartJson(SectionJson(false, "[50,1,0]"))));  // something to replace
    // Drops what the good read logged, so that the count at the end covers the failed read alone.
    log.ClearCaptured();
    EXPECT_FALSE(Read(c.text));
    // Sections read before the fault stay queued although no notes do: with the fault in section
    // 2, sections 0 and 1 remain and the good one after it is not reached.
    EXPECT_EQ(out.section.size(), c.sections);
    EXPECT_TRUE(out.dataSong.empty() && out.dataSongOpponent.empty());
    EXPECT_TRUE(out.dataTime.empty() && out.dataTimeOpponent.empty());
    EXPECT_TRUE(out.myArray.empty() && out.myArrayOpponent.empty());
    EXPECT_TRUE(out.dataSongListAfter.empty() && out.dataSongListOpponentAfter.empty());
    EXPECT_EQ(out.mySong.bpm, 0);
    EXPECT_NE(reader.LastError().find("\"Test-hard\""), std::string::npos) << reader.LastError();
    EXPECT_NE(reader.LastError().find(c.problem), std::string::npos) << reader.LastError();
    // The message kept in the reader is the one logged, and it is logged once, not again at each
    // level on the way out.
    EXPECT_EQ(log.CountCapturedContaining(engine::LogLevel::Error, reader.LastError()), 1);
  }
  ASSERT_TRUE(Read(ChartJson(good)));
  // A good read has to clear the message, or a caller would see the error of an earlier chart.
  EXPECT_TRUE(reader.LastError().empty());
}

TEST_F(ChartReaderTest, TextWithOrWithoutRoomAfterItReadsTheSame) {
  const std::string chart =
      ChartJson(SectionJson(true, "[100,0,0],[50,5,20.5]") + "," + SectionJson(false, "[75,1,0]"));
  std::string roomy = chart;
  // Spare capacity behind the text is what lets the reader work on it in place; the copy keeps the
  // original chart untouched for the later reads.
  roomy.reserve(chart.size() + 4096);  // read in place
  ASSERT_TRUE(Read(roomy));
  const std::vector<Notes> player = Queue(out.dataSong);
  const std::vector<Notes> opponent = Queue(out.dataSongOpponent);
  EXPECT_EQ(player, (std::vector<Notes>{{100, 0, 0}}));
  // 50 has code 5 under a set flag and 75 has code 1 under an unset one, so both are the
  // opponent's, and they come from different sections.
  EXPECT_EQ(opponent, (std::vector<Notes>{{50, 5, 20.5f}, {75, 1, 0}}));
  ExpectConsistent();
  std::string tight = chart;
  tight.shrink_to_fit();  // copied first
  ASSERT_TRUE(Read(tight));
  EXPECT_EQ(Queue(out.dataSong), player);
  EXPECT_EQ(Queue(out.dataSongOpponent), opponent);
  // A view says nothing about the room behind its text, so this is a third way in and must give
  // the same queues.
  ASSERT_TRUE(reader.Read("Test-hard", std::string_view(chart), out, log));
  EXPECT_EQ(Queue(out.dataSong), player);
  EXPECT_EQ(Queue(out.dataSongOpponent), opponent);
  ExpectConsistent();
}

TEST_F(ChartReaderTest, OfKeysWrittenTwiceTheFirstCounts) {
  // Every object level has a doubled key: the root, the song and the section. If the last one
  // counted, the second "song" or the second "notes" would leave nothing to read.
  ASSERT_TRUE(Read(R"({"bpm":120,"bpm":90,"song":{"speed":2,"speed":3,"notes":[
      {"mustHitSection":true,"mustHitSection":false,"sectionNotes":[[100,0,0]],
       "sectionNotes":[[200,0,0]]}],"notes":[]},"song":{}})"));
  EXPECT_EQ(out.mySong.bpm, 120);
  EXPECT_EQ(out.song.speed, 2.0f);
  // The first flag and the first list of notes are used together; the second flag would have put
  // the note on the other side, and the second list has it at 200.
  EXPECT_EQ(Queue(out.dataSong), (std::vector<Notes>{{100, 0, 0}}));
  EXPECT_TRUE(out.dataSongOpponent.empty());
  ExpectConsistent();
}

}  // namespace
}  // namespace game
