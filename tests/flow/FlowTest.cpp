// The match flow headless: pause, revival, losses, the win sequence, rewards and the story chain.
#include "FlowFixture.h"

#include <functional>

namespace flowtest {

namespace {

// An opponent note early, the player's note late: the opponent side finishes long before the end.
constexpr const char* kLateEnd =
    R"({"mustHitSection":true,"sectionNotes":[[1000,4,0],[1400,5,0],[14000,0,0]]})";

}  // namespace

using RevivalTest = FlowFixture;

// The countdown starts at "6" and ends at "0" after seven seconds: the two waits make 3.5 + 3.6 =
// 7.1 s, just past its end. The chart's last player note at 14 s keeps the match from finishing by
// itself in the meantime.
TEST_F(RevivalTest, TheCountdownRunsOutAfterSevenSecondsIntoTheGameOverPanel) {
  WriteChart(kLateEnd);
  ASSERT_TRUE(StartMatch());
  Seconds(6.0f);
  driver->RecoverGame();
  EXPECT_FALSE(driver->isPlayGame);
  ASSERT_TRUE(Shown(driver->RecoverUI));
  EXPECT_EQ(Text(recoverer->txt), "6");
  EXPECT_EQ(Events("level_failed_song_0"), 1);
  Seconds(3.5f);
  EXPECT_NE(Text(recoverer->txt), "6");
  EXPECT_FALSE(Shown(driver->RetryUI));
  Seconds(3.6f);
  EXPECT_EQ(Text(recoverer->txt), "0");
  EXPECT_FALSE(Shown(driver->RecoverUI));
  EXPECT_TRUE(Shown(driver->RetryUI));
  EXPECT_FALSE(driver->isPlayGame);
}

TEST_F(RevivalTest, AWatchedVideoCountsThreeToOneAndResumesWithBothBarsAtHalf) {
  InitAds();
  WriteChart(kLateEnd);
  ASSERT_TRUE(StartMatch());
  Seconds(6.0f);
  // One bar is put at its minimum, so that finding it at half later shows that the revival moved
  // it.
  stage.slider->SetValue(stage.slider->MinValue());
  driver->RecoverGame();
  recoverer->WatchVideo();
  WatchToTheEnd();  // longer than it takes the countdown to run out
  EXPECT_FALSE(Shown(driver->RetryUI));
  EXPECT_FALSE(Shown(recoverer->recoverObject));
  EXPECT_EQ(Text(recoverer->time3s), "3");
  EXPECT_FALSE(driver->showAds);
  std::vector<std::string> counts{Text(recoverer->time3s)};
  // Notes the label whenever it changes. The leading "3" is the text standing there before the
  // count's own "4", and the loop stops once the panel hides. The bound of 250 ticks keeps a stuck
  // countdown from hanging the test.
  for (int i = 0; i < 250 && Shown(driver->RecoverUI); ++i) {
    Ticks(1);
    if (counts.back() != Text(recoverer->time3s)) counts.push_back(Text(recoverer->time3s));
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"3", "4", "3", "2", "1"}));
  EXPECT_FALSE(Shown(driver->RecoverUI));
  EXPECT_FALSE(Shown(driver->RetryUI));
  EXPECT_TRUE(driver->isPlayGame);
  EXPECT_TRUE(driver->IsSA());
  for (engine::Slider* bar : {driver->slider, driver->pvpSlider}) {
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Value(), bar->MaxValue() / 2.0f);
  }
  // Longer than the seven seconds of the first countdown, which would have opened the game-over
  // panel by now had it survived the revival.
  Seconds(10.0f);
  EXPECT_FALSE(Shown(driver->RetryUI));
}

// Time under the video must not count: 2.0 s before it and 4.8 s after it make 6.8 s, still short
// of seven, and the last 0.4 s brings 7.2 s. Had the 3 s of video counted, the panel would already
// be open at the first check.
TEST_F(RevivalTest, AVideoClosedEarlyPaysNothingAndTheCountdownGoesOnFromWhereItStood) {
  InitAds();
  WriteChart(kLateEnd);
  ASSERT_TRUE(StartMatch());
  Seconds(6.0f);
  driver->RecoverGame();
  Seconds(2.0f);
  recoverer->WatchVideo();
  ASSERT_NE(net.Overlay(), nullptr);
  const std::string count = Text(recoverer->txt);
  const float fill = recoverer->FillCircle->FillAmount();
  Seconds(3.0f);  // the video plays on; the countdown waits under it
  EXPECT_EQ(Text(recoverer->txt), count);
  EXPECT_FLOAT_EQ(recoverer->FillCircle->FillAmount(), fill);
  CloseAd();      // before the video's end: no reward
  Seconds(4.8f);  // 6.8 s of countdown in all
  EXPECT_FALSE(Shown(driver->RetryUI));
  EXPECT_LT(recoverer->FillCircle->FillAmount(), fill);
  Seconds(0.4f);
  EXPECT_EQ(Text(recoverer->txt), "0");
  EXPECT_FALSE(Shown(driver->RecoverUI));
  EXPECT_TRUE(Shown(driver->RetryUI));
  EXPECT_FALSE(driver->isPlayGame);
  // A video watched to its end turns this flag false; one closed early leaves it true.
  EXPECT_TRUE(driver->showAds);
}

// A fill rate of 0 leaves the network without a video. The request returns false and its callback
// stays unused, which the long wait at the end confirms for late calls too. With no video on
// screen nothing holds the countdown, so 7.2 s is enough to end it.
TEST_F(RevivalTest, NoVideoShowsTheNoticeAndNeverCallsBackWhileTheCountdownRunsOn) {
  InitAds(0.0f);
  int calls = 0;
  EXPECT_FALSE(facade->ShowRewardedAd([&](int) { ++calls; }, "watchvideorecover"));
  WriteChart(kLateEnd);
  ASSERT_TRUE(StartMatch());
  Seconds(6.0f);
  driver->RecoverGame();
  recoverer->WatchVideo();
  EXPECT_TRUE(noAds->ActiveSelf());
  Seconds(7.2f);
  EXPECT_TRUE(Shown(driver->RetryUI));
  Seconds(20.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(driver->showAds);
}

TEST_F(RevivalTest, NoThanksOpensTheGameOverPanelAtOnceAndReplayStartsAgain) {
  WriteChart(kLateEnd);
  ASSERT_TRUE(StartMatch());
  Seconds(6.0f);
  driver->RecoverGame();
  recoverer->NoThank();
  EXPECT_TRUE(Shown(driver->RetryUI));
  Seconds(8.0f);
  EXPECT_TRUE(Shown(driver->RetryUI));  // the killed countdown does not fire a second time
  driver->Replay();
  EXPECT_FALSE(panel->ActiveSelf());
  // The router of this fixture only records, so "match" shows that the match screen was asked for,
  // not that a new match is running.
  EXPECT_EQ(screens, std::vector<std::string>{"match"});
}

using InterstitialTest = FlowFixture;

// With an interstitial ready each time: which one each moment of the flow shows.
TEST_F(InterstitialTest, EachMomentShowsItsPlacementAndNextShowsNoneAfterAVideo) {
  InitAds();
  // Closes the ad on screen and ticks until the next interstitial has loaded. The assertion leaves
  // just this lambda when it fails, not the test, so the row goes on after a failure.
  const auto ready = [this] {
    CloseAd();
    for (int i = 0; i < 200 && !net.IsInterstitialReady(); ++i) Ticks(1);
    ASSERT_TRUE(net.IsInterstitialReady());
  };
  // A win raises the counter by one, so won(0) leaves it odd and won(1) leaves it even. The
  // ready() at the end clears away the interstitial of the win sequence, so an ad seen afterwards
  // belongs to the button pressed next.
  const auto won = [&](int counter) {
    panel->SetActive(false);
    driver->numLevelPlay = counter;
    Win(30);
    ready();
  };
  struct Row {
    const char* moment;
    std::function<void()> act;
    const char* placement;  // none: no interstitial
  };
  // The rows run in order on one driver, and score and game mode carry over from row to row. The
  // PvP row sets the mode without setting it back, so a row added after it would have to choose
  // its own.
  const Row rows[] = {
      {"6 s into the win sequence",
       [&] {
         panel->SetActive(true);
         driver->StartSequence(driver->WinGame());
         // The two waits enclose the moment: nothing at 5.9 s, the interstitial at 6.1 s.
         Seconds(5.9f);
         EXPECT_EQ(net.Overlay(), nullptr);
         Seconds(0.2f);
       },
       "Win game"},
      {"leaving a paused match",
       [&] {
         panel->SetActive(false);
         WriteChart(kLateEnd);
         ASSERT_TRUE(StartMatch());
         Seconds(6.5f);
         driver->PauseGame();
         driver->ExitGame();
       },
       "pause_home"},
      {"home on an odd counter",
       [&] {
         won(0);
         driver->HomeBtn();
       },
       "homebtn"},
      {"songs on an odd counter",
       [&] {
         won(0);
         driver->SongsBtn();
       },
       "homebtn"},
      {"home on an even counter",
       [&] {
         won(1);
         driver->HomeBtn();
       },
       nullptr},
      {"next",
       [&] {
         won(0);
         driver->NextBtn();
       },
       "nextbtn"},
      {"next after the doubling video",
       [&] {
         won(0);
         driver->X2Btn();
         WatchToTheEnd();
         // Makes sure that an interstitial could be shown. Without it, finding none after Next
         // would prove nothing.
         ready();
         driver->NextBtn();
       },
       nullptr},
      {"a PvP song lost on points",
       [&] {
         panel->SetActive(false);
         choice.CurGameMode = game::GameMode::PvP;
         panel->SetActive(true);
         // Puts the opponent exactly 10 ahead whatever earlier rows scored: with the player at 100
         // and the opponent at 0 it adds 110.
         driver->PlusOpponentScore(driver->Score() - driver->OpponentScore() + 10);
         driver->StartSequence(driver->WinGame());
         Seconds(6.1f);
         ready();  // the win interstitial closed
         // Comes on top of the ticks that ready() spends waiting for the next load; together they
         // carry the sequence to its result panel.
         Seconds(1.5f);
         ASSERT_TRUE(Shown(driver->losePvP));
       },
       "lose game"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.moment);
    ready();
    row.act();
    const engine::AdOverlay* shown = net.Overlay();
    if (row.placement == nullptr) {
      // The message is evaluated only when the check fails, that is when the pointer is not null,
      // so reading the placement here is sound.
      EXPECT_EQ(shown, nullptr) << shown->Placement();
    } else {
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->GetKind(), engine::AdOverlay::Kind::Interstitial);
      EXPECT_EQ(shown->Placement(), row.placement);
    }
  }
}

using PvPResultTest = FlowFixture;

// Scores carry over between the three wins because switching the panel off and on does not reset
// them. The tie at 90 pays 90 / 3 = 30 coins.
TEST_F(PvPResultTest, ATieIsAWinAndALowerScoreLogsBothEvents) {
  choice.CurGameMode = game::GameMode::PvP;
  Win(90, 90);
  EXPECT_TRUE(Shown(driver->winPvP));
  EXPECT_FALSE(Shown(driver->losePvP));
  EXPECT_EQ(profile->NumWinPvP(), 1);
  EXPECT_EQ(profile->Coin(), 30);
  EXPECT_EQ(Events("pvp_level_passed_song_0"), 1);
  EXPECT_EQ(Events("pvp_level_failed_song_0"), 0);

  panel->SetActive(false);
  // Adds -40 to the opponent's 90 and 10 to the player's 90, which is a plain win.
  Win(10, 50 - 90);  // the opponent's total is now 50, the player's 100
  panel->SetActive(false);
  Win(-200);  // the player's total is now -100
  EXPECT_TRUE(Shown(driver->losePvP));
  EXPECT_EQ(profile->NumLosePvP(), 1);
  // The tie, the win and the loss each log a passed event, and the loss logs a failed one as well.
  EXPECT_EQ(Events("pvp_level_passed_song_0"), 3);
  EXPECT_EQ(Events("pvp_level_failed_song_0"), 1);
}

// The pay is a whole-number third, 100 / 3 = 33, and the video adds the same 33 again for 66. The
// button is hidden after that, which keeps the video from paying twice.
TEST_F(PvPResultTest, TheWinPanelPaysAThirdAndTheVideoPaysItAgainOnce) {
  InitAds();
  choice.CurGameMode = game::GameMode::PvP;
  Win(100);
  auto* win = driver->winPvP->GetComponent<game::UIWinPvPControll>();
  EXPECT_EQ(profile->Coin(), 33);
  // The profile has the coins at once, but the label is read 2.1 s later, when it has reached its
  // final figure.
  Seconds(2.1f);
  EXPECT_EQ(Text(win->coinNumText), "+33");
  // The interstitial from the win sequence is still open here and has to go before the rewarded
  // video is asked for.
  CloseAd();
  engine.StepSeconds(1.2f);
  win->OnAdsButtonClick();
  WatchToTheEnd();
  EXPECT_EQ(profile->Coin(), 66);
  EXPECT_FALSE(win->adsButton->GetGameObject().ActiveSelf());
  Seconds(2.1f);
  EXPECT_EQ(Text(win->coinNumText), "+66");
}

using WinTest = FlowFixture;

TEST_F(WinTest, HighScoresEventsAndTheFreeWinScreen) {
  // The key is a fixed prefix followed by the song's title, which the fixture makes "Song 0" for
  // index 0.
  store.SetInt("highscoreOfSong 0", 500);
  Win(100);
  EXPECT_EQ(store.GetInt("highscoreOfSong 0"), 500);  // a lower score leaves it
  EXPECT_EQ(Events("level_passed_song_0"), 1);
  ASSERT_TRUE(Shown(driver->WinUI));
  for (engine::GameObject* b :
       {driver->nextBtn, driver->homeBtn, driver->x2Btn, driver->songsBtn}) {
    EXPECT_TRUE(Shown(b));
  }
  for (engine::GameObject* b : {driver->claimBtn, driver->claimx2Btn}) EXPECT_FALSE(Shown(b));
  EXPECT_EQ(profile->Coin(), 33);
  EXPECT_EQ(driver->coint, 33);
  Seconds(2.1f);
  EXPECT_EQ(Text(driver->scoreWin), "Score: 100");
  EXPECT_EQ(Text(driver->cointWin), "+33");

  // The score of 100 stays with the driver, so adding 700 gives 800. Mixed-character mode keeps
  // its high score under a key of its own and swaps the usual four buttons for the two claim
  // buttons.
  panel->SetActive(false);
  choice.CurGameMode = game::GameMode::MixChar;
  Win(700);  // the driver's score is now 800
  EXPECT_EQ(store.GetInt("highscoreMixModeOfSong 0"), 800);
  EXPECT_EQ(store.GetInt("highscoreOfSong 0"), 500);
  for (engine::GameObject* b :
       {driver->nextBtn, driver->homeBtn, driver->x2Btn, driver->songsBtn}) {
    EXPECT_FALSE(Shown(b));
  }
  for (engine::GameObject* b : {driver->claimBtn, driver->claimx2Btn}) EXPECT_TRUE(Shown(b));
}

TEST_F(WinTest, ANegativeScoreShowsPlusZeroAndDoublingStillPaysNothing) {
  InitAds();
  profile->SetCoin(50);
  Win(-20);
  // Asking with a default of -1 tells a missing key from a stored 0: a negative score leaves no
  // high score behind.
  EXPECT_EQ(store.GetInt("highscoreOfSong 0", -1), -1);
  // A third of -20 would be negative; the reward stops at 0, so the 50 coins held before survive
  // both the win and the doubling.
  EXPECT_EQ(driver->coint, 0);
  EXPECT_EQ(Text(driver->cointWin), "+0");
  Seconds(2.1f);
  EXPECT_EQ(Text(driver->cointWin), "+0");
  EXPECT_EQ(Text(driver->scoreWin), "Score: -20");
  CloseAd();
  engine.StepSeconds(1.2f);
  driver->X2Btn();
  WatchToTheEnd();
  Seconds(2.1f);
  EXPECT_EQ(Text(driver->cointWin), "+0");
  EXPECT_EQ(profile->Coin(), 50);
}

// Coins credited for one free win of score 300 (R = 100), by the player's choice.
TEST_F(WinTest, TheCoinTable) {
  struct Row {
    bool x2;
    const char* button;
    int counter;  // numLevelPlay before the win
    int coins;
    const char* shown;
  };
  // The win pays 100 and the video 100 more. Home and songs pay the reward again when the win
  // leaves the counter odd. So x2 and home from counter 0 give 100 + 100 = 200, then another 200,
  // 400 in all, while the label stays at "+200". Next does not pay again, even on an odd counter.
  const Row rows[] = {
      {false, "next", 0, 100, "+100"},  {false, "home", 1, 100, "+100"},
      {false, "songs", 1, 100, "+100"}, {false, "home", 0, 200, "+100"},
      {false, "songs", 0, 200, "+100"}, {true, "next", 0, 200, "+200"},
      {true, "home", 1, 200, "+200"},   {true, "home", 0, 400, "+200"},
      {true, "songs", 0, 400, "+200"},
  };
  InitAds();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.button) + (row.x2 ? " after x2" : "") + " from counter " +
                 std::to_string(row.counter));
    panel->SetActive(false);
    profile->SetCoin(0);
    screens.clear();
    driver->numLevelPlay = row.counter;
    // Tops the carried score up to 300, so the second row and those after it add 0.
    Win(300 - driver->Score());
    CloseAd();
    engine.StepSeconds(1.2f);
    int events = 0;
    // Added after the win, so the win's own pay is not counted. It holds a reference to this row's
    // local counter and must be removed before the row ends.
    const auto listener = profile->OnCoinChange.AddListener([&](int, int) { ++events; });
    if (row.x2) {
      driver->X2Btn();
      WatchToTheEnd();
      EXPECT_FALSE(Shown(driver->x2Btn));
    }
    const int eventsBefore = events;
    const std::string button = row.button;
    if (button == "next") driver->NextBtn();
    if (button == "home") driver->HomeBtn();
    if (button == "songs") driver->SongsBtn();
    EXPECT_EQ(events, eventsBefore);  // the second pay of home and songs raises no coin event
    profile->OnCoinChange.RemoveListener(listener);
    EXPECT_EQ(profile->Coin(), row.coins);
    Seconds(2.1f);
    EXPECT_EQ(Text(driver->cointWin), row.shown);
    // On an even counter the popup opens and has to be closed before the screen is checked; on an
    // odd one it stays away.
    const bool odd = (row.counter + 1) % 2 != 0;
    if (button != "next") {
      EXPECT_EQ(Shown(&driver->MixPopup->GetGameObject()), !odd);
      if (!odd) driver->MixPopup->XbtnOnClick();
      EXPECT_EQ(screens, std::vector<std::string>{button == "home" ? "home" : "free"});
      EXPECT_EQ(profile->Coin(), row.coins);  // closing the popup pays nothing
    }
  }
}

// With three songs, index 2 wraps to 0, which is bought, so the match screen is asked for. The
// next step goes to song 1, which is not: the index still moves on, but the route leads to the
// free list.
TEST_F(WinTest, NextPlaysTheFollowingBoughtSongAndWrapsToTheFirst) {
  store.SetString("statusSongOfSong 0", "bought");
  choice.currentSongIndex = 2;
  choice.isStoryMode = false;
  Win(30);
  driver->NextBtn();
  EXPECT_EQ(choice.currentSongIndex, 0);
  EXPECT_EQ(choice.freeDiff, 1);
  EXPECT_EQ(screens, std::vector<std::string>{"match"});
  EXPECT_FALSE(panel->ActiveSelf());

  screens.clear();
  Win(30);
  driver->NextBtn();  // song 1 is not bought
  EXPECT_EQ(choice.currentSongIndex, 1);
  EXPECT_EQ(screens, std::vector<std::string>{"free"});
}

// The prompt returns every fifth win from the third on.
TEST_F(WinTest, TheRatingPromptComesOnTheThirdAndEighthWinAndNeverOnceRated) {
  std::vector<int> prompts;
  auto* rate = driver->RatePopup;
  for (int win = 1; win <= 13; ++win) {
    panel->SetActive(false);
    Win(3);
    if (rate->GetGameObject().ActiveSelf()) {
      prompts.push_back(win);
      EXPECT_FALSE(Shown(driver->WinUI));  // the win screen waits for the prompt
      rate->OnLaterButtonClick();
      EXPECT_TRUE(Shown(driver->WinUI));
    }
  }
  EXPECT_EQ(prompts, (std::vector<int>{3, 8, 13}));

  store.SetInt("IsRate", 1);
  // The next win would be the third and so due for a prompt, which leaves the rated flag as the
  // reason for its absence.
  driver->numLevelPlay = 2;
  panel->SetActive(false);
  Win(3);
  EXPECT_FALSE(rate->GetGameObject().ActiveSelf());

  // Clears the rated flag again, so that story mode alone has to hold the prompt back at the same
  // counter.
  store.SetInt("IsRate", 0);
  choice.isStoryMode = true;
  driver->numLevelPlay = 2;
  panel->SetActive(false);
  Win(3);
  EXPECT_FALSE(rate->GetGameObject().ActiveSelf());
}

// A story win skips the win screen: it pays, opens the next song, marks it bought, moves the index
// on and sets the difficulty from 2 back to 1, all before the match screen is asked for.
TEST_F(WinTest, TheStoryChainUnlocksAndStartsTheNextSongAtTheNormalChart) {
  choice.isStoryMode = true;
  choice.curDiff = 2;
  choice.currentSongIndex = 1;
  Win(90);
  EXPECT_FALSE(Shown(driver->WinUI));
  EXPECT_EQ(profile->Coin(), 30);
  EXPECT_EQ(store.GetInt("isOpenOfSong 2"), 1);
  EXPECT_EQ(store.GetString("statusSongOfSong 2"), "bought");
  EXPECT_EQ(choice.currentSongIndex, 2);
  EXPECT_EQ(choice.curDiff, 1);
  EXPECT_EQ(screens, std::vector<std::string>{"match"});
  EXPECT_FALSE(panel->ActiveSelf());

  screens.clear();
  // The score carries over to 180, so this win pays 60 and the purse goes from 30 to 90. With no
  // song after index 2 the route leads home and the index stays.
  Win(90);  // song 2 is the last
  EXPECT_EQ(screens, std::vector<std::string>{"home"});
  EXPECT_EQ(choice.currentSongIndex, 2);
  EXPECT_EQ(profile->Coin(), 90);
}

}  // namespace flowtest
