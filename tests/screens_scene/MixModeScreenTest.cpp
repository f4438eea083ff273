// The mix mode screen in the built scene: its list of locked and unlocked songs, unlocking by a
// rewarded video, the difficulty arrows, the fades, and the way in from a match's mix popup.
#include <string>
#include <vector>

#include "flow/SceneFixture.h"
#include "panels/UIMixPopup.h"
#include "screens/UIMixModeControll.h"
#include "screens/UISongItemMixModeControl.h"
#include "services/GamePlayController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace flowtest {

namespace {

using game::GameMode;
using game::UIMixModeControll;
using game::UISongItemMixModeControl;

// Plays through the mix mode screen in the built scene: what its list shows, how a rewarded video
// unlocks a song, how the difficulty is chosen, and how the screen is entered and left. The
// helpers open the screen and read an item's state from its objects and from the store, so a test
// can check that both agree. Most tests first wait out the fade-in, because play is ignored while
// it runs.
class MixModeScreenTest : public SceneFixture {
 protected:
  // The mix screen shown and its fade-in over.
  void OpenMix() {
    scene.router->ActiveMixModeUI();
    // Just past the two-second fade.
    Seconds(2.1f);
  }
  UIMixModeControll& Mix() const {
    return *scene.router->MixModeUI->GetComponent<UIMixModeControll>();
  }
  UISongItemMixModeControl& Item(std::size_t i) const {
    // Items are found by child position, so the list's children must stay in the catalog's order.
    return *Mix().SongListParent->Child(i).GetComponent<UISongItemMixModeControl>();
  }
  std::string Status(const std::string& title) const {
    return store->GetString("statusSongMixModeOf" + title);
  }
  // The flag, both objects and the button picture must all agree. An item caught halfway between
  // the states is neither Locked nor Unlocked, so the two are not simply opposites.
  bool Locked(const UISongItemMixModeControl& item) const {
    return item.isfirst && Shown(item.firstObject) && !Shown(item.secondObject) &&
           item.PlaybtnImg->sprite == item.PlaybtnSprite[0];
  }
  bool Unlocked(const UISongItemMixModeControl& item) const {
    return !item.isfirst && !Shown(item.firstObject) && Shown(item.secondObject) &&
           item.PlaybtnImg->sprite == item.PlaybtnSprite[1];
  }
  bool InMatch() const {
    return Shown(scene.router->GamePlayUI) && !Shown(scene.router->MixModeUI);
  }
};

TEST_F(MixModeScreenTest, ListsEveryMixSongLockedWithItsTitleBestScoreAndPictures) {
  Open();
  InitAds();
  // Written before the screen opens, so the score is there when the items are filled. The key
  // holds the bare title, without the suffix that the item displays.
  store->SetInt("highscoreMixModeOfRelay Riot", 4321);
  OpenMix();
  const auto& songs = scene.catalog->listSongMixModeUI;
  ASSERT_EQ(songs.size(), 2u);
  ASSERT_EQ(Mix().listSong.size(), 2u);
  for (std::size_t i = 0; i < songs.size(); ++i) {
    const UISongItemMixModeControl& item = Item(i);
    EXPECT_EQ(item.index, static_cast<int>(i));
    EXPECT_EQ(item.NameSong->text, songs[i]->nameSong + " - But Everyone Sing It");
    EXPECT_TRUE(Locked(item)) << i;
    ASSERT_NE(item.Banner->sprite, nullptr);
    EXPECT_EQ(item.Banner->sprite->name, songs[i]->banner);
    ASSERT_NE(item.Board->sprite, nullptr);
    EXPECT_EQ(item.Board->sprite->name, songs[i]->board);
  }
  EXPECT_EQ(Item(0).Score->text, "0");
  EXPECT_EQ(Item(1).Score->text, "4321");
  for (const auto& line : engine.Log().Captured()) {
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
}

TEST_F(MixModeScreenTest, AWatchedVideoUnlocksTheSongForGoodAndStartsItAtOnce) {
  Open();
  InitAds();
  OpenMix();
  const std::string title = scene.catalog->listSongMixModeUI[1]->nameSong;
  Click(Item(1).PlayBtn->GetGameObject());
  ASSERT_NE(net->Overlay(), nullptr);
  EXPECT_TRUE(engine.Log().HasCaptured("House ads: rewarded video shown at reward_" + title +
                                       " - But Everyone Sing It"));
  // Showing the video must not unlock anything yet; the status is written only after it has been
  // watched.
  EXPECT_EQ(Status(title), "");
  // Long enough for the video to count as watched; the test below closes one after 2 s and gets no
  // unlock.
  Seconds(5.2f);
  net->CloseOverlay();
  Ticks(1);
  EXPECT_EQ(Status(title), "unlock");
  EXPECT_EQ(Status(scene.catalog->listSongMixModeUI[0]->nameSong), "");
  EXPECT_TRUE(InMatch());
  EXPECT_EQ(scene.router->CurGameMode, GameMode::MixChar);
  // The second item was clicked, so index 1 shows that the match took that item's song and not the
  // first.
  EXPECT_EQ(scene.router->currentSongIndex, 1);
  EXPECT_EQ(scene.router->MixDiff, 0);
  // The match starts some time after its screen appears, so this polls, with a limit that makes a
  // match that never starts fail instead of hang.
  for (int i = 0; i < 1000 && !driver->isPlayGame; ++i) Ticks(1);
  EXPECT_TRUE(driver->isPlayGame);
  EXPECT_TRUE(scene.catalog->SongInGamePlayMixCharCurrent.has_value());

  // Back in the list later: that song is open, the other still locked.
  driver->PauseGameClick();
  Seconds(2.1f);
  ASSERT_TRUE(Shown(scene.router->MixModeUI));
  EXPECT_TRUE(Locked(Item(0)));
  EXPECT_TRUE(Unlocked(Item(1)));
}

TEST_F(MixModeScreenTest, NoVideoOrOneClosedEarlyLeavesTheSongLocked) {
  for (const bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "closed early" : "no video ready");
    Open();
    // Set before the ads start, so a rate of 0 leaves no video to show and a rate of 1 has one
    // ready.
    net->Settings().fillRate = ready ? 1.0f : 0.0f;
    InitAds();
    OpenMix();
    Click(Item(0).PlayBtn->GetGameObject());
    if (ready) {
      ASSERT_NE(net->Overlay(), nullptr);
      Seconds(2.0f);
      net->CloseOverlay();
    } else {
      EXPECT_EQ(net->Overlay(), nullptr);
      EXPECT_TRUE(Shown(game::GamePlayController::Ins->noAds));
    }
    // Waits longer than a full viewing takes, so a reward that arrived late would be caught too.
    Seconds(6.0f);
    EXPECT_EQ(Status(scene.catalog->listSongMixModeUI[0]->nameSong), "");
    EXPECT_TRUE(Locked(Item(0)));
    EXPECT_TRUE(Shown(scene.router->MixModeUI));
    EXPECT_FALSE(Shown(scene.router->GamePlayUI));
  }
}

TEST_F(MixModeScreenTest, ArrowsWrapAndAnUnlockedSongStartsAtTheShownDifficulty) {
  Open();
  // Stored before the screen opens, so the item is already unlocked when it appears.
  store->SetString("statusSongMixModeOf" + scene.catalog->listSongMixModeUI[0]->nameSong, "unlock");
  OpenMix();
  UISongItemMixModeControl& item = Item(0);
  ASSERT_TRUE(Unlocked(item));
  EXPECT_EQ(item.Diftext->text, "EASY");
  // One step left from EASY wraps to HARD and one right from HARD wraps back. As positions from 0
  // the steps give 2, 0, 1, 2, 0, 1, so the song ends on NORMAL, the MixDiff of 1 expected after
  // play.
  const struct {
    engine::Button* arrow;
    const char* shown;
  } steps[] = {{item.LeftDifBtn, "HARD"},    {item.RightDifBtn, "EASY"},
               {item.RightDifBtn, "NORMAL"}, {item.RightDifBtn, "HARD"},
               {item.RightDifBtn, "EASY"},   {item.RightDifBtn, "NORMAL"}};
  for (const auto& step : steps) {
    Click(step.arrow->GetGameObject());
    EXPECT_EQ(item.Diftext->text, step.shown);
  }
  Click(item.PlayBtn->GetGameObject());
  EXPECT_EQ(net->Overlay(), nullptr);  // no video for a song that is open
  EXPECT_TRUE(InMatch());
  EXPECT_EQ(scene.router->CurGameMode, GameMode::MixChar);
  EXPECT_EQ(scene.router->currentSongIndex, 0);
  EXPECT_EQ(scene.router->MixDiff, 1);
}

TEST_F(MixModeScreenTest, PlayIsIgnoredWhileTheScreenFadesAndBackFadesOutToHome) {
  Open();
  store->SetString("statusSongMixModeOf" + scene.catalog->listSongMixModeUI[0]->nameSong, "unlock");
  scene.router->ActiveMixModeUI();
  Seconds(1.0f);
  // Calls the handler directly, so the refusal has to come from the screen itself and not from
  // something covering the button.
  Item(0).PlayBtnOnClick();
  EXPECT_FALSE(InMatch());
  EXPECT_TRUE(Mix().isAnimRunning);
  Seconds(1.1f);
  EXPECT_FALSE(Mix().isAnimRunning);
  EXPECT_FALSE(Shown(Mix().blackPanel));

  Click(*scene.router->MixModeUI->Find("backButton"));
  EXPECT_TRUE(Mix().isAnimRunning);
  Item(0).PlayBtnOnClick();
  // With the 0.2 s that follow, this brackets the two-second fade: at 1.9 s the mix screen is
  // still up, at 2.1 s home has replaced it.
  Seconds(1.9f);
  EXPECT_TRUE(Shown(scene.router->MixModeUI));
  EXPECT_FALSE(Shown(scene.router->HomeUI));
  Seconds(0.2f);
  EXPECT_TRUE(Shown(scene.router->HomeUI));
  EXPECT_FALSE(Shown(scene.router->MixModeUI));
  EXPECT_FALSE(Shown(scene.router->GamePlayUI));
}

// A free win's Home button on an even counter offers the mix songs; playing opens the list.
TEST_F(MixModeScreenTest, TheMatchsMixPopupLeadsIntoTheList) {
  Open(Chart("[1000,0,0],[1400,1,0],[1400,4,0]"), true);
  InitAds();
  ASSERT_TRUE(Play(kSong));
  for (int i = 0; i < 1000 && !Shown(driver->WinUI); ++i) Ticks(1);
  ASSERT_TRUE(Shown(driver->WinUI));
  // An ad may have opened with the win; it is closed so that it does not cover the Home button.
  if (net->Overlay() != nullptr) net->CloseOverlay();
  driver->numLevelPlay = 2;
  Click(*driver->homeBtn);
  game::UIMixPopup& popup = *driver->MixPopup;
  ASSERT_TRUE(Shown(&popup.GetGameObject()));
  Click(popup.PlayBtn->GetGameObject());
  EXPECT_FALSE(Shown(&popup.GetGameObject()));
  EXPECT_TRUE(Shown(scene.router->MixModeUI));
  EXPECT_FALSE(Shown(scene.router->HomeUI));
  EXPECT_FALSE(Shown(scene.router->GamePlayUI));
  // The popup's way in fades like the ordinary one, so the list is checked only after the fade.
  Seconds(2.1f);
  EXPECT_EQ(Mix().listSong.size(), 2u);
  EXPECT_TRUE(Locked(Item(0)));
}

}  // namespace

}  // namespace flowtest
