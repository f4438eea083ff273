// Whole small charts played through the real play field: auto-play, no touches, early touches,
// two notes in one button, the PvP bot, invisible opponent notes, and the match's own random
// numbers.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/ArrowButtonControll.h"
#include "match/GameplayArrowControll.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace matchtest {
namespace {

std::shared_ptr<const engine::Sprite> Named(const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

class MatchPlayTest : public MatchFixture {
 protected:
  MatchPlayTest() {
    driver->talkSprite = {Named("sick"), Named("good"), Named("bad"), Named("shit")};
  }
  // Ratings shown so far, by word (the pool is large enough that none was reused).
  int Ratings(const char* word) const {
    int n = 0;
    for (engine::GameObject* popup : stage.pooler->listT) {
      const auto* image = popup->GetComponent<engine::Image>();
      if (image->sprite != nullptr && image->sprite->name == word) ++n;
    }
    return n;
  }
  game::GameplayArrowControll* Note(std::size_t k) const {
    return stage.pooler->listP[k]->GetComponent<game::GameplayArrowControll>();
  }
};

TEST_F(MatchPlayTest, AutoPlayHitsEveryHeadSickAndCompletesEveryHoldGood) {
  // Player: four taps and two holds; opponent: two notes between them.
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,0],[1500,1,0],[2000,2,400],
      [2600,3,0],[3000,4,0],[3200,5,300],[3400,1,250],[3900,0,0]]})");
  ASSERT_TRUE(StartMatch(true));
  Seconds(8.0f);
  EXPECT_EQ(driver->WinGameStarts(), 1);
  EXPECT_EQ(driver->Misses(), 0);
  EXPECT_EQ(driver->Score(), 10 * 6 + 10 * 2);
  EXPECT_EQ(Ratings("sick"), 6);
  EXPECT_EQ(Ratings("good"), 2);
  EXPECT_EQ(driver->textScoreAndMisses->text, "Score : 80 | Misses : 0");
  EXPECT_EQ(driver->textAccuracy->text, "Accuracy: 100%");
}

TEST_F(MatchPlayTest, AutoPlayIsIndependentOfTheChartSpeed) {
  for (float speed : {0.8f, 1.0f, 2.0f, 3.2f}) {
    SCOPED_TRACE(speed);
    WriteChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,0],[1300,3,0],[1600,2,0],
        [1900,1,0]]},{"mustHitSection":false,"sectionNotes":[[9000,0,0]]})",
               speed);
    ASSERT_TRUE(StartMatch(true));
    Seconds(4.0f);
    EXPECT_EQ(driver->Score(), 40);
    EXPECT_EQ(driver->Misses(), 0);
    panel->SetActive(false);
  }
}

TEST_F(MatchPlayTest, UntouchedNotesAreShitMissesAndAHoldCountsTwo) {
  // A late opponent note keeps the clock running while the player's notes leave.
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,0],[1500,1,0],[2000,2,400],
      [9000,4,0]]})");
  ASSERT_TRUE(StartMatch());
  Seconds(6.0f);
  EXPECT_EQ(driver->Misses(), 4);
  EXPECT_EQ(driver->Score(), -40);
  EXPECT_EQ(Ratings("shit"), 4);
  EXPECT_EQ(driver->textScoreAndMisses->text, "Score : -40 | Misses : 4");
  EXPECT_EQ(driver->textAccuracy->text, "Accuracy: 0%");
}

TEST_F(MatchPlayTest, ATouchBeforeTheHeadArrivesIsABadMissThroughThePointer) {
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[2000,0,0],[9000,4,0]]})");
  ASSERT_TRUE(StartMatch());
  Seconds(3.5f);  // clock 1.5: the note is half way down
  const engine::Vec3 at = stage.buttons[0]->GetGameObject().Position();
  input->QueuePointerDown(0, at.xy());
  input->QueuePointerUp(0, at.xy());
  Ticks(1);
  EXPECT_EQ(Ratings("bad"), 1);
  EXPECT_EQ(driver->Misses(), 1);
  EXPECT_EQ(driver->Score(), -10);
  Seconds(2.0f);
  EXPECT_EQ(Ratings("shit"), 1);
  EXPECT_EQ(driver->Misses(), 2);
}

TEST_F(MatchPlayTest, TwoNotesInOneButtonAreTakenInEntryOrder) {
  WriteChart(R"({"mustHitSection":true,"sectionNotes":[[2000,0,0],[2050,0,0],[9000,4,0]]})");
  ASSERT_TRUE(StartMatch());
  Seconds(4.02f);  // clock 2.02: both heads overlap the button
  game::ArrowButtonControll& button = *stage.buttons[0];
  ASSERT_EQ(button.queueArrowBoy.size(), 2u);
  game::GameplayArrowControll* first = button.queueArrowBoy.front();
  game::GameplayArrowControll* second = button.queueArrowBoy.back();
  EXPECT_GT(second->GetGameObject().Position().y, first->GetGameObject().Position().y);
  button.TouchDown();
  button.TouchUp();
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  EXPECT_TRUE(second->GetGameObject().ActiveSelf());
  button.TouchDown();
  button.TouchUp();
  EXPECT_FALSE(second->GetGameObject().ActiveSelf());
  Seconds(1.0f);
  EXPECT_EQ(driver->Score(), 20);
  EXPECT_EQ(driver->Misses(), 0);
}

TEST_F(MatchPlayTest, InPvPTheBotPlanDecidesWhichOpponentNotesScore) {
  choice.CurGameMode = game::GameMode::PvP;
  song->maxPvPScore = 25;  // a target of 2 whatever the draw in [0.7, 0.85]
  WriteChart(R"({"mustHitSection":false,"sectionNotes":[[1000,0,0],[1400,1,0],[1800,2,0],
      [2200,3,0]]},{"mustHitSection":true,"sectionNotes":[[9000,0,0]]})");
  ASSERT_TRUE(StartMatch());
  EXPECT_TRUE(engine.Log().HasCaptured("NumNoteNeedHit 2"));
  const auto plan = driver->BotHitableNote();
  ASSERT_EQ(plan.size(), 4u);
  EXPECT_EQ(std::count(plan.begin(), plan.end(), true), 2);
  Seconds(5.0f);
  EXPECT_EQ(driver->OpponentScore(), 20);
  EXPECT_EQ(driver->opponentScorePvP->text, "20");
  EXPECT_TRUE(driver->BotHitableNote().empty());
  // Unplayed notes keep their heads visible below the buttons; played ones are hidden.
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(Note(k)->arrowImage->color.a, plan[k] ? 0.0f : 1.0f) << k;
  }
}

TEST_F(MatchPlayTest, WithOpponentNotesSwitchedOffTheyAreInvisibleButStillPlayed) {
  store.SetInt("OPPN", 0);
  song->accuracyOpponent = 100;  // every opponent note hurts the player
  WriteChart(R"({"mustHitSection":false,"sectionNotes":[[1000,0,0],[1600,3,0]]},
      {"mustHitSection":true,"sectionNotes":[[9000,0,0]]})");
  ASSERT_TRUE(StartMatch());
  Seconds(2.1f);
  ASSERT_TRUE(Note(0)->GetGameObject().ActiveSelf());
  EXPECT_EQ(Note(0)->arrowImage->color, engine::Color::Clear());
  EXPECT_TRUE(Note(0)->GetGameObject().CompareTag("ArrowOpponent"));
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(Bar().Value(), Bar().MaxValue() / 2.0f + 2 * 5.0f);
}

// One match in an engine of its own, after `drawsBefore` draws of the run's random numbers
// elsewhere (ads, names): what the bot plans in PvP and where the opponent leaves the health bar
// in a normal match.
class DrawsOfAMatch : public MatchFixture {
 public:
  void TestBody() override {}
  std::pair<std::deque<bool>, float> Play(game::GameMode mode, int drawsBefore) {
    for (int i = 0; i < drawsBefore; ++i) engine.Rng().Range(0, 100);
    choice.CurGameMode = mode;
    song->maxPvPScore = 100;
    song->accuracyOpponent = 50;  // each opponent note swings the bar one way or the other
    std::string notes;
    for (int k = 0; k < 24; ++k) {
      notes += (k > 0 ? "," : "") + std::string("[") + std::to_string(1000 + 200 * k) + "," +
               std::to_string(k % 4) + ",0]";
    }
    WriteChart(R"({"mustHitSection":false,"sectionNotes":[)" + notes +
               R"(]},{"mustHitSection":true,"sectionNotes":[[9000,0,0]]})");
    EXPECT_TRUE(StartMatch());
    const std::deque<bool> plan = driver->BotHitableNote();
    Seconds(7.0f);
    return {plan, Bar().Value()};
  }
};

TEST(MatchRandomTest, AMatchDrawsTheSameWhateverWasDrawnBeforeIt) {
  for (const game::GameMode mode : {game::GameMode::PvP, game::GameMode::Normal}) {
    DrawsOfAMatch quiet;
    DrawsOfAMatch busy;
    const auto expected = quiet.Play(mode, 0);
    EXPECT_EQ(busy.Play(mode, 37), expected);
  }
}

}  // namespace
}  // namespace matchtest
