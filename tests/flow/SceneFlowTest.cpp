// The match flow on the whole scene: pausing and leaving, a touch after the last notes, the mix
// win screen's buttons and a mix match after a PvP one.
#include "SceneFixture.h"
#include "audio/AudioSource.h"
#include "match/GameplayArrowControll.h"
#include "match/ObjectPooler.h"
#include "profile/DataManager.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace flowtest {
namespace {

using engine::AudioEventKind;
using game::GameMode;

// The opponent's notes early, the player's late: the opponent side finishes long before the end.
const std::string kLateEnd = Chart("[1000,4,0],[1400,5,0],[14000,0,0]");

using PauseTest = SceneFixture;

// PauseGame reports nothing when it refuses, so each refusal is read from the panel staying
// hidden, and before four seconds also from isPlayGame staying true.
TEST_F(PauseTest, PauseIsIgnoredUntilTheClockPassesFourSecondsAndOnceTheLastNotesFall) {
  Open(kLateEnd);
  ASSERT_TRUE(Play(kSong));
  Clock(3.9f);
  driver->PauseGame();
  EXPECT_FALSE(Shown(driver->PauseUI));
  EXPECT_TRUE(driver->isPlayGame);
  Clock(4.1f);
  driver->PauseGame();
  EXPECT_TRUE(Shown(driver->PauseUI));
  EXPECT_FALSE(driver->isPlayGame);
  const float stopped = driver->Timer();
  Seconds(1.0f);
  // Exact equality is meant: a paused clock is not advanced at all, even though 50 frames run in
  // that second.
  EXPECT_EQ(driver->Timer(), stopped);
  driver->Resume();
  EXPECT_FALSE(Shown(driver->PauseUI));
  EXPECT_TRUE(driver->isPlayGame);
  Seconds(0.5f);
  EXPECT_GT(driver->Timer(), stopped);
  // The limit of 1000 frames is 20 s of play, enough to carry the clock from about 4.6 s past the
  // last note at 14 s.
  for (int i = 0; i < 1000 && driver->WinGameStarts() == 0; ++i) Ticks(1);
  ASSERT_EQ(driver->WinGameStarts(), 1);
  driver->PauseGame();
  EXPECT_FALSE(Shown(driver->PauseUI));
}

// Pause skips the clock check that PauseGame makes. The match clock counts up from below zero, so
// at -1 the match already runs but the song's time zero is still ahead.
TEST_F(PauseTest, PauseWorksUnconditionallyEvenBeforeTheClockStarts) {
  Open(kLateEnd);
  ASSERT_TRUE(Play(kSong));
  Clock(-1.0f);
  driver->Pause();
  EXPECT_TRUE(Shown(driver->PauseUI));
  EXPECT_FALSE(driver->isPlayGame);
}

TEST_F(PauseTest, AFinishedOpponentSideStaysFinishedAfterAResume) {
  Open(kLateEnd);
  ASSERT_TRUE(Play(kSong));
  // Five seconds is also past the four that PauseGame needs. IsSAO is false once the opponent's
  // side is done, while IsSA stays true for the player's note at 14 s.
  Clock(5.0f);  // both opponent notes spawned long ago, the player's still to come
  ASSERT_FALSE(driver->IsSAO());
  ASSERT_TRUE(driver->IsSA());
  // The queue's size is kept because a resume that filled it again or restarted the opponent's
  // side would change it.
  const std::size_t left = driver->dataTimeOpponent->size();
  driver->PauseGame();
  ASSERT_TRUE(Shown(driver->PauseUI));
  Seconds(1.0f);
  driver->ResumeGame();
  Seconds(1.0f);
  EXPECT_FALSE(driver->IsSAO());
  EXPECT_TRUE(driver->IsSA());
  EXPECT_EQ(driver->dataTimeOpponent->size(), left);
  EXPECT_EQ(driver->WinGameStarts(), 0);
}

// With notes on screen and the tracks started: from a running match, and from a paused one
// whose notes stand still.
TEST_F(PauseTest, LeavingStopsTheMatchAndOpensTheModesSongList) {
  // At 4.5 s the opponent's notes at 6.5 and 7 s and the player's at 14 s keep both queues filled,
  // so finding them empty after leaving proves that leaving cleared them.
  Open(Chart("[3000,0,0],[3000,4,0],[6000,1,0],[6500,5,0],[7000,6,0],[14000,0,0]"));
  struct Row {
    GameMode mode;
    bool story;
    const char* song;
    bool paused;
    // A pointer to member lets the table name a screen of the router; it is looked up on the
    // scene's router when the row is checked.
    engine::GameObject* game::UIControll::*screen;
  };
  const Row rows[] = {{GameMode::MixChar, false, kMixSong, false, &game::UIControll::MixModeUI},
                      {GameMode::Normal, true, kSong, true, &game::UIControll::StoryModeUI},
                      {GameMode::Normal, false, kSong, true, &game::UIControll::FreeModeUI}};
  // The rows share one scene, so from the second on each also shows that a match starts properly
  // after the one before it was left halfway.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.song + std::string(row.story ? " in story mode" : ""));
    ASSERT_TRUE(Play(row.song, row.mode, row.story));
    Clock(4.5f);
    if (row.paused) {
      driver->PauseGame();
      ASSERT_TRUE(Shown(driver->PauseUI));
    }
    ASSERT_EQ(driver->isPlayGame, !row.paused);
    std::vector<game::GameplayArrowControll*> notes;
    // The pool lists idle notes too; only those active in the hierarchy belong to the match on
    // screen.
    for (engine::GameObject* object : scene.stage.pooler->listP) {
      if (object->ActiveInHierarchy()) {
        notes.push_back(object->GetComponent<game::GameplayArrowControll>());
        ASSERT_EQ(notes.back()->isStop, row.paused);
      }
    }
    ASSERT_FALSE(notes.empty());
    ASSERT_FALSE(driver->dataTime->empty());
    ASSERT_FALSE(driver->dataTimeOpponent->empty());
    // Cleared just before leaving, so the sounds counted below come from leaving and not from the
    // start or the pause.
    device->ClearJournal();

    driver->PauseGameClick();
    // The same note objects are read again after the match is gone, which relies on the pool
    // keeping them alive. The flag must be down whether or not the match was paused.
    for (const auto* note : notes) EXPECT_FALSE(note->isStop);
    for (const char* track : {"Beat", "Voice"}) {
      EXPECT_EQ(Heard(track, AudioEventKind::Stop).size(), 1u) << track;
    }
    EXPECT_TRUE(driver->dataTime->empty());
    EXPECT_TRUE(driver->dataTimeOpponent->empty());
    EXPECT_FALSE(driver->isPlayGame);
    EXPECT_FALSE(driver->IsSA());
    EXPECT_FALSE(driver->IsSAO());
    // Leaving puts the clock back to -2, ahead of the song's start, rather than freezing it where
    // the match stopped.
    EXPECT_EQ(driver->Timer(), -2.0f);
    const auto sounds = Heard("Interface", AudioEventKind::OneShot);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].clip, "gameoverend");
    const auto music = Heard("Music", AudioEventKind::Play);
    ASSERT_FALSE(music.empty());
    // rfind with position 0 can only match at the start, so this accepts every clip whose name
    // begins with "menu". The last Play counts, as others may come before it.
    EXPECT_EQ(music.back().clip.rfind("menu", 0), 0u) << music.back().clip;
    EXPECT_TRUE(Shown(scene.router->*row.screen));
    EXPECT_FALSE(Shown(&driver->GetGameObject()));
  }
}

using WinSequenceTest = SceneFixture;

// The last notes spawn once the clock is past its first four seconds, so the health bar could
// end the match then; a touch during the win sequence is still judged and shown.
TEST_F(WinSequenceTest, ATouchAfterTheLastNotesCostsAMissButNeverTurnsTheWinIntoALoss) {
  // Auto-play hits the three player notes; the note of code 4 is the opponent's and adds nothing
  // to the player's score.
  Open(Chart("[5200,0,0],[5600,1,0],[6000,2,0],[6000,4,0]"), true);
  ASSERT_TRUE(Play(kSong));
  const int coins = scene.profile->Coin();
  for (int i = 0; i < 500 && driver->WinGameStarts() == 0; ++i) Ticks(1);
  ASSERT_EQ(driver->WinGameStarts(), 1);
  ASSERT_GT(driver->Timer(), 4.0f);
  Seconds(1.5f);  // the last player notes hit on the way down
  ASSERT_EQ(driver->Score(), 30);
  engine::Slider& bar = *scene.stage.slider;
  // One unitSlide short of the maximum, a single further step for the miss would fill the bar.
  bar.SetValue(bar.MaxValue() - driver->unitSlide);
  // Lane 3 has no note in this chart, so the touch is an empty-lane miss: 30 - 10 = 20.
  Touch(3);
  EXPECT_EQ(driver->Score(), 20);
  EXPECT_EQ(driver->Misses(), 1);
  EXPECT_FALSE(Shown(driver->RecoverUI));
  Seconds(7.0f);
  EXPECT_TRUE(Shown(driver->WinUI));
  EXPECT_FALSE(Shown(driver->RecoverUI));
  EXPECT_FALSE(Shown(driver->RetryUI));
  // The payout is a third of the final score in whole coins: 20 / 3 gives 6, where the 30 before
  // the touch would have given 10.
  EXPECT_EQ(scene.profile->Coin(), coins + 20 / 3);
  const auto music = Heard("Music", AudioEventKind::Play);
  ASSERT_FALSE(music.empty());
  EXPECT_EQ(music.back().clip.rfind("menu", 0), 0u) << music.back().clip;
}

using MixWinTest = SceneFixture;

TEST_F(MixWinTest, ClaimTwicePaysAgainAndHidesItsButtonThenClaimOpensTheMixScreen) {
  Open(Chart("[1000,0,0],[1400,1,0],[1400,4,0]"), true);
  // The ads must be loaded before the win screen comes up, as its second claim button plays a
  // rewarded video.
  InitAds();
  ASSERT_TRUE(Play(kMixSong, GameMode::MixChar));
  const int coins = scene.profile->Coin();
  for (int i = 0; i < 1000 && !Shown(driver->WinUI); ++i) Ticks(1);
  ASSERT_TRUE(Shown(driver->WinUI));
  ASSERT_TRUE(Shown(driver->claimx2Btn));
  ASSERT_EQ(driver->coint, 20 / 3);
  EXPECT_EQ(scene.profile->Coin(), coins + 6);
  // Closed if present, so that the overlay looked for after the click can only be the one the
  // click opened.
  if (net->Overlay() != nullptr) net->CloseOverlay();  // the win interstitial
  Seconds(1.2f);
  device->ClearJournal();

  Click(*driver->claimx2Btn);
  ASSERT_NE(net->Overlay(), nullptr);

  // The fixture sets rewarded videos to 5 s; waiting 5.2 s sees this one through before it is
  // closed, so the reward is due.
  Seconds(5.2f);
  net->CloseOverlay();
  Ticks(1);
  // The first 6 coins were paid on winning, so the video adds 6 more and coint becomes the total
  // of 12.
  EXPECT_EQ(scene.profile->Coin(), coins + 12);
  EXPECT_EQ(driver->coint, 12);
  EXPECT_FALSE(Shown(driver->claimx2Btn));
  EXPECT_TRUE(driver->showAds);
  // The label is read later than coint, to give the shown amount time to catch up.
  Seconds(2.1f);
  EXPECT_EQ(driver->cointWin->text, "+12");

  Click(*driver->claimBtn);
  EXPECT_TRUE(Shown(scene.router->MixModeUI));
  EXPECT_FALSE(Shown(&driver->GetGameObject()));
  std::vector<std::string> sounds;
  for (const auto& e : Heard("Interface", AudioEventKind::OneShot)) sounds.push_back(e.clip);
  // One "confirm" for each of the two clicks; the claim itself pays nothing more, as the coins
  // below still stand at 12 above the start.
  EXPECT_EQ(sounds, (std::vector<std::string>{"confirm", "confirm"}));
  EXPECT_EQ(scene.profile->Coin(), coins + 12);
}

using MixSetUpTest = SceneFixture;

TEST_F(MixSetUpTest, AMixMatchLeavesThePvPScoresAsTheLastPvPMatchLeftThem) {
  Open(Chart("[1000,4,0],[1400,5,0],[14000,0,0]"));
  ASSERT_TRUE(Play(kSong, GameMode::PvP));
  // No note uses lane 2, so this touch costs 10 points and gives the player a score of -10, which
  // no fresh match would show.
  Touch(2);
  // Both opponent notes, at 1 and 1.4 s, are over by now and bring 10 points each.
  Clock(3.0f);
  ASSERT_EQ(driver->OpponentScore(), 20);
  driver->PauseGameClick();
  const std::string player = driver->playerScorePvP->text;
  const std::string opponent = driver->opponentScorePvP->text;
  ASSERT_EQ(player, "-10");
  ASSERT_EQ(opponent, "20");

  ASSERT_TRUE(Play(kMixSong, GameMode::MixChar));
  // The opponent's score is not reset by a mix match, while the player's own is. Outside PvP it
  // therefore tells nothing about the current match.
  EXPECT_EQ(driver->OpponentScore(), 20);
  EXPECT_EQ(driver->playerScorePvP->text, player);
  EXPECT_EQ(driver->opponentScorePvP->text, opponent);
  EXPECT_EQ(driver->Score(), 0);
  EXPECT_EQ(driver->textScoreAndMisses->text, "Score : 0 | Misses : 0");
}

}  // namespace
}  // namespace flowtest
