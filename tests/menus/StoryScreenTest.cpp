// The story screen on the whole scene: stepping through the songs, open and locked songs, the
// difficulty labels and the choice they make, the best score, the fades that hold Back and Play,
// and a story match started from it.
#include "MenuFixture.h"
#include "services/HouseAdNetwork.h"

namespace menutest {
namespace {

using StoryTest = MenuFixture;

// Tap fails the test when its button is not active, so the loop also proves that the right arrow
// stays visible until the last song is reached.
TEST_F(StoryTest, TheArrowsStepThroughTheSongsAndHideAtBothEnds) {
  OpenMenus();
  ToStory();
  const int last = static_cast<int>(scene.catalog->listSongUI.size()) - 1;
  // With three songs or more, the one before the last is not the first either, so it has
  // neighbours on both sides.
  ASSERT_GE(last, 2);
  EXPECT_FALSE(ShownNamed("btnStoryL"));
  EXPECT_TRUE(ShownNamed("btnStoryR"));
  for (int i = 0; i < last; ++i) Tap("btnStoryR");
  EXPECT_EQ(story->songIndex, last);
  EXPECT_EQ(story->nameSong->text, scene.catalog->listSongUI.back()->nameSong);
  EXPECT_FALSE(ShownNamed("btnStoryR"));
  EXPECT_TRUE(ShownNamed("btnStoryL"));
  Tap("btnStoryL");
  EXPECT_TRUE(ShownNamed("btnStoryR"));
  EXPECT_EQ(story->songIndex, last - 1);
}

TEST_F(StoryTest, OnlyAnOpenValueOfOneOpensASongAndTheBestScoreIsShown) {
  // Both values are stored before the menus open, under display names such as "Iron Lullaby",
  // while the rows below use ids. The 2 shows that a value other than 1, not just a missing one,
  // leaves the song locked.
  store->SetInt("isOpenOfIron Lullaby", 2);
  store->SetInt("highscoreOfLovely", 1234);
  OpenMenus();
  ToStory();
  struct Case {
    const char* id;
    bool open;
    const char* best;
  };
  const Case rows[] = {{"Tutorial", true, "Hi-Score: 0"},
                       {"Lovely", true, "Hi-Score: 1234"},
                       {"PaperComets", false, "Hi-Score: 0"},   // key absent
                       {"IronLullaby", false, "Hi-Score: 0"}};  // 2
  for (const Case& row : rows) {
    SCOPED_TRACE(row.id);
    // Goes straight to the song without the arrows. Row gives a place in listSongName, which
    // serves here as the story index, so both lists must keep the same order.
    story->GetStory(Row(row.id));
    EXPECT_EQ(ShownNamed("playButton"), row.open);
    EXPECT_EQ(Shown(story->NoStartObj), !row.open);
    EXPECT_FLOAT_EQ(story->nameSong->color.a, row.open ? 1.0f : 0.8f);
    EXPECT_EQ(story->highscore->text, row.best);
  }
}

TEST_F(StoryTest, DifficultyArrowsCycleTheLabelsAndTheStoryChoice) {
  OpenMenus();
  ToStory();
  EXPECT_EQ(story->difText->text, "NORMAL");
  Tap("btnDiffR");
  EXPECT_EQ(story->difText->text, "HARD");
  Tap("btnDiffR");
  EXPECT_EQ(story->difText->text, "EASY");
  // The labels and the router's number move together: NORMAL is 1, two steps right go to 2 and
  // wrap to 0, and one step left wraps back to 2.
  EXPECT_EQ(scene.router->curDiff, 0);
  Tap("btnDiffL");
  EXPECT_EQ(story->difText->text, "HARD");
  EXPECT_EQ(scene.router->curDiff, 2);
}

TEST_F(StoryTest, BackAndPlayWaitForTheFadeInThenPlayStartsAStoryMatchWithoutAnInterstitial) {
  OpenMenus();
  InitAds();
  Tap("storyButton");
  // The story screen takes over at 1.4 s, so it is showing here but still fading in, and the next
  // two taps must do nothing.
  Seconds(1.5f);
  ASSERT_TRUE(Shown(scene.router->StoryModeUI));
  Tap("backButton");
  Tap("playButton");
  Seconds(2.2f);
  EXPECT_TRUE(Shown(scene.router->StoryModeUI));
  EXPECT_FALSE(Shown(driver->LoadingUI));

  Tap("btnStoryR");  // Lovely, open from the start
  // One step left from NORMAL is EASY, the 0 expected in curDiff below.
  Tap("btnDiffL");
  Tap("playButton");
  Seconds(1.0f);
  // Play has already been accepted; a Back that still worked here would bring up the home screen,
  // which is checked to stay hidden.
  Tap("backButton");  // under the black cover
  Seconds(1.1f);
  EXPECT_FALSE(Shown(scene.router->StoryModeUI));
  EXPECT_FALSE(Shown(scene.router->HomeUI));
  EXPECT_TRUE(scene.router->isStoryMode);
  EXPECT_EQ(scene.router->currentSongIndex, 1);
  EXPECT_EQ(scene.router->curDiff, 0);
  EXPECT_EQ(scene.router->CurGameMode, game::GameMode::Normal);
  // Ads were started above, yet no overlay may stand between the story screen and the match.
  EXPECT_EQ(net->Overlay(), nullptr);
  for (int i = 0; i < 1000 && !driver->isPlayGame; ++i) Ticks(1);
  EXPECT_TRUE(driver->isPlayGame);
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

using RouteBackTest = MenuFixture;

TEST_F(RouteBackTest, ThePausePanelsSongsButtonLeadsToTheListTheMatchCameFrom) {
  OpenMenus();
  struct Case {
    bool story;
    engine::GameObject* game::UIControll::*list;
  };
  // Both matches use the same song and game mode, so only the story flag can decide which list the
  // button leads to.
  for (const Case c :
       {Case{true, &game::UIControll::StoryModeUI}, Case{false, &game::UIControll::FreeModeUI}}) {
    SCOPED_TRACE(c.story ? "story" : "free");
    ASSERT_TRUE(Play(flowtest::kSong, game::GameMode::Normal, c.story));
    Clock(4.5f);
    // The button is looked up among active objects, so the match has to be paused before the tap
    // can find it.
    driver->PauseGame();
    Tap("exitGameButton");
    EXPECT_TRUE(Shown((*scene.router).*c.list));
    EXPECT_FALSE(Shown(scene.router->GamePlayUI));
    // Returns to the home screen so that the second case does not start with the first one's list
    // open.
    scene.router->ActiveHomeUI(true);
    Ticks(1);
  }
}

}  // namespace
}  // namespace menutest
