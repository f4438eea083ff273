// The note schedule on the physics tick, the set-up steps' failures and the camera steps.
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"
#include "match/ArrowButtonControll.h"
#include "match/GameplayArrowControll.h"
#include "match/MatchSchedule.h"
#include "services/AnalyticsService.h"
#include "ui/Text.h"

namespace matchtest {
namespace {

using ScheduleTest = MatchFixture;

// Counts spawned notes of both sides, which SumNote cannot do as it counts the player's only. The
// ring's head moves on by one per spawn, so it equals the count as long as the ring has not gone
// round.
std::size_t Spawned(const game::ObjectPooler& pooler) {
  return pooler.poolDictionary.at("arrow").head;
}

// The clock starts at -2 and a tick adds 0.02, so tick 175 is clock 1.5, one second before the
// note's time.
TEST_F(ScheduleTest, ANoteAt2500msSpawnsOnThe175thTick) {
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[2500,0,0]]})");
  ASSERT_TRUE(StartMatch());
  Ticks(174);
  EXPECT_EQ(driver->SumNote(), 0);
  Ticks(1);
  // The added-up floats end just below 1.5. Without rounding in the schedule the note would come
  // one tick late.
  EXPECT_FLOAT_EQ(driver->Timer(), 1.4999979f);
  EXPECT_EQ(driver->SumNote(), 1);
  // The win sequence starts on the tick that spawns the last note, which is why other charts here
  // end with a late extra note.
  EXPECT_EQ(driver->WinGameStarts(), 1);
}

// Even a note at time zero gets its full second of fall: it is due at clock -1, which is tick 50.
// The note at 10 ms is due at -0.99, and the first tick past that is 51, at -0.98.
TEST_F(ScheduleTest, ANoteAtTimeZeroSpawnsOneSecondAfterStart) {
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[0,0,0],[10,1,0],[9000,4,0]]})");
  ASSERT_TRUE(StartMatch());
  Ticks(49);
  EXPECT_EQ(driver->SumNote(), 0);
  Ticks(1);
  EXPECT_EQ(driver->SumNote(), 1);
  Ticks(1);  // 10 ms later, on the next tick
  EXPECT_EQ(driver->SumNote(), 2);
}

TEST_F(ScheduleTest, ThreePlayerAndFiveOpponentNotesSpawnExactlyOnceEach) {
  // In a section the player must hit, codes 0 to 3 are the player's and 4 to 7 the opponent's. The
  // times are not in order across the two sides, so neither side may hold up or skip the other.
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,0],[1500,1,0],[2000,2,0],
      [1100,4,0],[1300,5,0],[1700,7,0],[2300,4,0],[2600,5,0]]})");
  ASSERT_TRUE(StartMatch());
  Seconds(8.0f);
  EXPECT_EQ(driver->SumNote(), 3);
  EXPECT_EQ(Spawned(*stage.pooler), 8u);
  EXPECT_EQ(driver->WinGameStarts(), 1);
  EXPECT_FALSE(driver->isPlayGame);
}

TEST_F(ScheduleTest, NotesSpawnAtTheirLaneMarkerWithTheirCodeAndSide) {
  // Codes 6 and 2 are the same lane, once for each side, and both notes are due on the same tick.
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[1000,6,0],[1000,2,100]]})", 1.2f);
  ASSERT_TRUE(StartMatch());
  // The marker height grows with the chart speed: 1.2 x 1300 = 1560.
  EXPECT_FLOAT_EQ(stage.markers[2]->localPosition.y, 1560.0f);
  // Tick 100 is clock 0, exactly when notes at 1000 ms are due.
  Ticks(100);
  // The player's note is the first copy although it comes second in the chart: on a shared tick
  // the player's side spawns first.
  const auto* player = stage.pooler->listP[0]->GetComponent<game::GameplayArrowControll>();
  const auto* opponent = stage.pooler->listP[1]->GetComponent<game::GameplayArrowControll>();
  EXPECT_TRUE(player->GetGameObject().CompareTag("Arrow"));
  EXPECT_TRUE(opponent->GetGameObject().CompareTag("ArrowOpponent"));
  EXPECT_EQ(player->h, 2);
  EXPECT_EQ(opponent->h, 2);
  EXPECT_TRUE(player->IsLongNote());
  EXPECT_EQ(player->timeArrow->text, "1000");
  // Spawned at the marker, then at most one tick of fall (1.2 x 1300 x 0.02 pixels).
  const engine::Vec3 marker = stage.markers[2]->Position();
  EXPECT_NEAR(opponent->GetGameObject().Position().x, marker.x, 1e-3f);
  EXPECT_LE(opponent->GetGameObject().Position().y, marker.y + 1e-3f);
  EXPECT_GE(opponent->GetGameObject().Position().y, marker.y - 31.3f);
}

// Fall speed and marker height scale together, so the travel time stays one second. At 0.9 a note
// falls 1170 pixels in 50 ticks of 23.4; at 2.5 it falls 3250 in ticks of 65.
TEST_F(ScheduleTest, ANoteReachesItsButtonOneSecondAfterItSpawns) {
  for (float speed : {0.9f, 1.0f, 2.5f}) {
    SCOPED_TRACE(speed);
    WriteChart(R"({"mustHitSection":true,"sectionNotes":[[2000,1,0],[9000,4,0]]})", speed);
    ASSERT_TRUE(StartMatch());
    Ticks(150);  // spawned on tick 150 (clock 1.0)
    Ticks(50);
    const float buttonY = stage.buttons[1]->GetGameObject().Position().y;
    EXPECT_NEAR(stage.pooler->listP[0]->Position().y, buttonY, 0.05f);
    panel->SetActive(false);
  }
}

// The second match must give the same times as the first, so the camera timer has to start afresh
// with each match.
TEST_F(ScheduleTest, CameraStepsAtMusicStartThen1_8And4_2SecondsForA2_4sSection) {
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[9000,0,0]]},
      {"mustHitSection":false,"sectionNotes":[]},{"mustHitSection":true,"sectionNotes":[]},
      {"mustHitSection":true,"sectionNotes":[]})");
  for (int match = 0; match < 2; ++match) {
    SCOPED_TRACE(match);
    ASSERT_TRUE(StartMatch());
    std::vector<float> steps;
    std::size_t left = driver->section->size();
    // The limit of 400 ticks, eight seconds, is well past the last step at 4.2 and keeps a missing
    // step from looping forever.
    for (int t = 0; t < 400 && steps.size() < 3; ++t) {
      Ticks(1);
      // Each camera step takes one section off the queue, so a shorter queue marks the tick of a
      // step.
      if (driver->section->size() < left) steps.push_back(driver->Timer());
      left = driver->section->size();
    }
    ASSERT_EQ(steps.size(), 3u);
    // The tolerance is just over one tick of 0.02 s, since a step can only happen on a tick.
    EXPECT_NEAR(steps[0], 0.0f, 0.021f);
    EXPECT_NEAR(steps[1], 1.8f, 0.021f);
    EXPECT_NEAR(steps[2], 4.2f, 0.021f);
    panel->SetActive(false);
  }
}

TEST_F(ScheduleTest, DifficultyPicksTheChartByModeAndAnyOtherStopsTheSetUp) {
  song->dataEasy = "easy.json";
  song->dataHard = "hard.json";
  // The easy chart holds one note and the hard one two, so the number of notes read tells which
  // file was chosen.
  std::ofstream(root / "easy.json") << R"({"song":{"speed":1,"notes":[{"mustHitSection":true,
      "sectionNotes":[[100,0,0]]}]}})";
  std::ofstream(root / "hard.json") << R"({"song":{"speed":1,"notes":[{"mustHitSection":true,
      "sectionNotes":[[100,0,0],[200,1,0]]}]}})";
  struct Case {
    bool story;
    int curDiff, freeDiff;
    bool reads;
    std::size_t notes;
  };
  // Story mode goes by curDiff and free play by freeDiff. With 2 and 0 set, free play reads the
  // easy chart and story mode the hard one. In the two refused cases the other value is a valid 0,
  // so falling back on it would be noticed.
  for (const Case c : {Case{false, 2, 0, true, 1}, Case{true, 2, 0, true, 2},
                       Case{false, 0, 3, false, 0}, Case{true, -1, 0, false, 0}}) {
    choice.isStoryMode = c.story;
    choice.curDiff = c.curDiff;
    choice.freeDiff = c.freeDiff;
    // Notes of the previous case must not be counted in this one.
    reader->Clear();
    EXPECT_EQ(driver->GetDataSong(0), c.reads);
    EXPECT_EQ(reader->dataSong.size(), c.notes);
  }
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "is not 0, 1 or 2"), 2);
}

TEST_F(ScheduleTest, SetUpStopsCleanlyOnAMissingSongABrokenChartOrNoPlayerNotes) {
  // Three failures in a row on one driver: no song record, a chart whose JSON is cut off, and a
  // chart with opponent notes only. None may leave a match running for the next.
  song.reset();
  EXPECT_FALSE(StartMatch());
  // A record has to exist again before its chart name can be set.
  song.emplace();
  song->data = "broken.json";
  std::ofstream(root / "broken.json") << R"({"song":{"notes":[)";
  EXPECT_FALSE(StartMatch());
  WriteChart(R"({"mustHitSection":false,"sectionNotes":[[1000,0,0]]})");
  EXPECT_FALSE(StartMatch());
  EXPECT_TRUE(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "no player notes"));
  EXPECT_FALSE(driver->isPlayGame);
  Seconds(2.0f);
  EXPECT_EQ(driver->SumNote(), 0);
}

TEST_F(ScheduleTest, TheFirstLaunchRunsEverySetUpStepOnceCatalogAndProfileAreReady) {
  store.SetInt("firsttime", 0);
  bool catalogReady = false;
  bool profileReady = false;
  // The links read these flags by reference each time they are asked, so flipping one takes effect
  // while the set-up is waiting.
  driver->links.isCatalogLoaded = [&catalogReady] { return catalogReady; };
  // The profile dresses the characters; on a first launch it may finish loading last.
  driver->links.isProfileLoaded = [&profileReady] { return profileReady; };
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,0]]})");
  // Opens the screen directly, because on this launch the set-up cannot finish until both flags
  // are true.
  panel->SetActive(true);
  Ticks(3);
  EXPECT_FALSE(driver->isPlayGame);
  catalogReady = true;
  // The catalog alone is not enough; starting here would mean characters without their profile.
  Ticks(3);
  EXPECT_FALSE(driver->isPlayGame);
  profileReady = true;
  Ticks(1);
  EXPECT_TRUE(driver->isPlayGame);
}

TEST_F(ScheduleTest, StartSendsBothStartEventsWithUnderscores) {
  const auto events = root / "events.jsonl";
  engine::AnalyticsService analytics(engine.Log(), engine.GetTime(), events);
  driver->analytics = &analytics;
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,0]]})");
  ASSERT_TRUE(StartMatch());
  EXPECT_TRUE(engine.Log().HasCaptured("level_start_Lovely_Song"));
  std::ifstream in(events);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // The opening quote is part of the search, so the event with the pvp_ prefix cannot satisfy this
  // check as well.
  EXPECT_NE(text.find("\"level_start_Lovely_Song\""), std::string::npos);
  EXPECT_NE(text.find("\"pvp_level_start_Lovely_Song\""), std::string::npos);
}

TEST(MatchScheduleTest, LaneCodesAndTheRoundedClock) {
  // Opponent codes drop by 4 to give the lane, player codes stay as they are, and -1 passes
  // through unchanged.
  EXPECT_EQ(game::MatchSchedule::LaneOf(5), 1);
  EXPECT_EQ(game::MatchSchedule::LaneOf(3), 3);
  EXPECT_EQ(game::MatchSchedule::LaneOf(-1), -1);
  // The note is due at 1.5. A clock 0.0000021 short of that counts as there, while one 0.00002
  // short does not, so rounding absorbs float drift without letting a note out a tick early.
  EXPECT_TRUE(game::MatchSchedule::IsSpawnDue(2.5f, 1.4999979f));
  EXPECT_FALSE(game::MatchSchedule::IsSpawnDue(2.5f, 1.49998f));
}

}  // namespace
}  // namespace matchtest
