// The PvP lobby in the scene the game builds: the search, its wheel, cancel, the announced
// match and the way into the match screen.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "PvPFixture.h"
#include "catalog/LoadListSong.h"
#include "profile/CountUpTimerControll.h"
#include "pvp/HorizontalSpinItemControll.h"
#include "screens/UIControll.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/Skin.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace pvptest {
namespace {

// Plays the PvP lobby through button presses and stepped real time, and checks what it shows at
// each stage from the idle screen to the match screen. A press on battleButton draws a song, turns
// the wheel and starts the search; cancelling or hiding the lobby returns it to idle with nothing
// left pending. The tests read the lobby's groups and labels alongside the router and the profile,
// since a found match writes to all three. Others cover the songs on offer, the wheel's wrap, the
// skin preview and the name box. SkinOf gives an empty name when a preview has no skeleton.
std::string SkinOf(const engine::SkeletonAnimation* preview) {
  return preview != nullptr && preview->GetSkeleton() != nullptr
             ? preview->GetSkeleton()->CurrentSkin().name
             : std::string();
}

// The opponent turns up 3 to 6 s into the search, the end group follows 3 s later and the match
// screen 4 s after that, which adds up to 10 to 13 s.
TEST_F(PvPFixture, BattleAnnouncesTheOpponentAndOpensAPvPMatchTenToThirteenSecondsLater) {
  game::UIControll& router = *scene.router;
  // Mode, story flag and difficulty start at values the PvP flow has to replace; the checks below
  // expect PvP, false and 1.
  router.CurGameMode = game::GameMode::Normal;
  router.isStoryMode = true;
  router.freeDiff = 2;
  const int played = profile->NumPlayPvP();
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(Press("battleButton"));
  EXPECT_EQ(Events("btn_battle_pvp"), 1);
  EXPECT_TRUE(Shown(lobby->matchingGroup));
  EXPECT_FALSE(Shown(lobby->startGroup));
  EXPECT_FALSE(Shown(lobby->matchFoundEffect));
  EXPECT_NE(Find("cancelButton"), nullptr);
  EXPECT_EQ(Find("battleButton"), nullptr) << "one search at a time";

  Real(1.05f);
  EXPECT_EQ(lobby->countUpTimer->countText->text, "00:01");
  Real(1.9f);  // 2.95 s: nobody yet
  EXPECT_FALSE(Shown(lobby->matchFoundEffect));
  float found = 2.95f;
  // The moment is random, so it is polled every 0.1 s. The result can be late by one poll, hence
  // the 6.1 limit, and the 7 s cap ends the loop if nobody comes.
  while (!Shown(lobby->matchFoundEffect) && found < 7.0f) {
    Real(0.1f);
    found += 0.1f;
  }
  EXPECT_GE(found, 3.0f);
  EXPECT_LE(found, 6.1f);
  EXPECT_EQ(Find("cancelButton"), nullptr);
  // Kept so that a later check can show the counter did not move after the opponent was found.
  const std::string counted = lobby->countUpTimer->countText->text;
  ASSERT_NE(profile->CurBotData(), nullptr);
  EXPECT_EQ(lobby->enemyNameText->text, profile->CurBotData()->Name);
  EXPECT_EQ(lobby->userNameText->text, profile->UserName());
  EXPECT_EQ(lobby->songDiffLevelText->text, "NORMAL");
  EXPECT_EQ(router.currentSongIndex, lobby->selectedSongId);
  EXPECT_EQ(lobby->songNameText->text,
            scene.catalog->listSongUI[static_cast<std::size_t>(lobby->selectedSongId)]->nameSong);
  EXPECT_EQ(router.freeDiff, 1);
  EXPECT_FALSE(router.isStoryMode);
  ASSERT_NE(profile->curPvPOpponentSkin(), nullptr);
  EXPECT_EQ(SkinOf(lobby->enemyDemo), profile->curPvPOpponentSkin()->SkinName);
  EXPECT_EQ(SkinOf(lobby->userDemo), profile->GetCurrentBoySkinData()->SkinName);

  // Up to 0.1 s may have passed since the match was found, so 2.9 s still stays short of the 3 s
  // wait and the next 0.2 s goes past it.
  Real(2.9f);
  EXPECT_FALSE(Shown(lobby->endMatchingGroup));
  EXPECT_EQ(lobby->countUpTimer->countText->text, counted) << "the counter stopped";
  Real(0.2f);
  EXPECT_TRUE(Shown(lobby->endMatchingGroup));
  EXPECT_FALSE(Shown(lobby->matchingGroup));
  EXPECT_FALSE(Shown(lobby->startGroup));
  // The end group may already have been up for 0.2 s, so 3.8 s is the longest step that cannot
  // overrun the 4 s wait.
  Real(3.8f);
  EXPECT_FALSE(Shown(router.GamePlayUI));
  EXPECT_EQ(profile->NumPlayPvP(), played);
  Real(0.3f);
  EXPECT_TRUE(Shown(router.GamePlayUI));
  EXPECT_FALSE(Shown(router.PvPModeUI));
  EXPECT_EQ(router.CurGameMode, game::GameMode::PvP);
  EXPECT_EQ(profile->NumPlayPvP(), played + 1) << "counted as the match screen opens";
}

TEST_F(PvPFixture, CancelWithdrawsTheSearchAndTheNextBattleStartsAFreshOne) {
  const int played = profile->NumPlayPvP();
  ASSERT_TRUE(Press("battleButton"));
  Real(2.0f);
  ASSERT_TRUE(Press("cancelButton"));
  EXPECT_EQ(Events("btn_cancel_pvp"), 1);
  EXPECT_TRUE(Idle());
  // 0 means no delayed step is waiting.
  EXPECT_EQ(lobby->PendingStep(), 0u);
  // Well past the 6 s within which an opponent would have appeared, so a search still running
  // would show.
  Real(10.0f);
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(Shown(lobby->matchFoundEffect));
  EXPECT_FALSE(Shown(scene.router->GamePlayUI));
  EXPECT_EQ(profile->NumPlayPvP(), played);
  EXPECT_EQ(profile->CurBotData(), nullptr) << "no opponent was drawn";

  ASSERT_TRUE(Press("battleButton"));
  EXPECT_EQ(lobby->countUpTimer->countText->text, "00:00");
  // A fresh search has to succeed by 6 s, and the extra 0.1 s absorbs frame rounding. Had the old
  // count carried on, the text above would not read 00:00.
  Real(6.1f);
  EXPECT_TRUE(Shown(lobby->matchFoundEffect));
}

TEST_F(PvPFixture, ShowingTheLobbyAgainReturnsItToIdle) {
  ASSERT_TRUE(Press("battleButton"));
  Real(1.0f);
  scene.router->ActiveHomeUI(true);
  scene.router->ActivePvPUI();
  Ticks(1);
  EXPECT_TRUE(Idle());
  // Longer than the 6 s search plus the 3 s announcement, so a leftover search would have left
  // idle by now.
  Real(12.0f);
  EXPECT_TRUE(Idle()) << "hiding the lobby ended the search";
  EXPECT_FALSE(Shown(scene.router->GamePlayUI));
}

// The wheel offers songs from the second catalog entry on, PvP songs only, and the match's song
// is one of them, whatever the draw.
TEST_F(PvPFixture, TheFirstSongAndSongsWithoutPvPAreNeverOffered) {
  auto& songs = scene.catalog->listSongUI;
  ASSERT_TRUE(songs[0].has_value());
  // The first song is given PvP on purpose: its absence then shows that its position excludes it,
  // not its flag.
  songs[0]->canPlayPvP = true;
  std::set<int> expected;
  for (std::size_t i = 1; i < songs.size(); ++i) {
    if (songs[i] && songs[i]->canPlayPvP) expected.insert(static_cast<int>(i));
  }
  // If every later song allowed PvP, the test could not show that the flag filters anything.
  ASSERT_LT(expected.size(), songs.size() - 1) << "the catalog has a song without PvP";
  std::set<int> chosen;
  for (int round = 0; round < 60; ++round) {
    ASSERT_TRUE(Press("battleButton"));
    // The song is settled as soon as the search starts, so each round can cancel at once; without
    // the cancel the battle button would be missing in the next round.
    chosen.insert(lobby->selectedSongId);
    ASSERT_TRUE(Press("cancelButton"));
  }
  EXPECT_EQ(chosen, expected) << "every PvP song is drawn in 60 searches, and no other";
  std::set<int> onWheel;
  for (const auto& song : *lobby->spinControll->listSong) onWheel.insert(song.id);
  EXPECT_EQ(onWheel, expected);
}

// With 5 items and 7 songs the portrait that leaves slot 0 comes back with song 5, and the next
// time it leaves, with song 3.
TEST_F(PvPFixture, APortraitLeavingTheWheelReturnsWithTheSongNPlacesOn) {
  // The next id is (id + items) % songs: (0 + 5) % 7 = 5, then (5 + 5) % 7 = 3.
  EXPECT_EQ(game::HorizontalSpinControll::WrapItemId(0, 5, 7), 5);
  EXPECT_EQ(game::HorizontalSpinControll::WrapItemId(5, 5, 7), 3);

  game::HorizontalSpinControll& wheel = *lobby->spinControll;
  ASSERT_EQ(wheel.spinItem.size(), 5u);
  // One slot more than there are items: the extra one on the right is where a portrait re-enters.
  ASSERT_EQ(wheel.movePos.size(), 6u);
  // Replaced before the search starts, so the wheel turns over seven entries, all copies of one
  // catalog song with ids of their own.
  wheel.listSong.emplace();
  for (int i = 0; i < 7; ++i) wheel.listSong->push_back({i + 1, *scene.catalog->listSongUI[1]});
  ASSERT_TRUE(Press("battleButton"));
  game::HorizontalSpinItemControll& first = *wheel.spinItem[0];
  // The first step ran with the search: the item on slot 0 re-entered on the right.
  EXPECT_EQ(first.itemId, 5);
  // It came in on slot 5 and is already heading for slot 4, while its neighbour has taken over
  // slot 0.
  EXPECT_EQ(first.moveToId, 4);
  EXPECT_EQ(wheel.spinItem[1]->moveToId, 0);
  // Four steps to slot 0, and the next takes it round again.
  std::vector<int> slots;
  float elapsed = 0.0f;
  // The id changes only when the item wraps again, which ends the loop; the 2 s cap stops it if
  // the wheel stands still.
  while (first.itemId == 5 && elapsed < 2.0f) {
    Real(0.02f);
    elapsed += 0.02f;
    if (slots.empty() || slots.back() != first.moveToId) slots.push_back(first.moveToId);
  }
  EXPECT_EQ(first.itemId, 3);
  EXPECT_EQ(slots, (std::vector<int>{4, 3, 2, 1, 0, 4}));
  // Five steps of 0.1 s take the item from slot 4 round to slot 4 again; the upper limit leaves
  // room for steps that land on 0.02 s frames.
  EXPECT_GE(elapsed, 0.5f);
  EXPECT_LE(elapsed, 0.65f) << "a step every tenth of a second of real time";
  EXPECT_NEAR(first.GetGameObject().Position().x, wheel.movePos[5]->Position().x, 1.0f)
      << "it re-enters on the last slot";
}

TEST_F(PvPFixture, ASkinEquippedInTheShopShowsInTheLobbyAtOnce) {
  EXPECT_EQ(SkinOf(lobby->startUserDemo), profile->GetCurrentBoySkinData()->SkinName);
  const game::AnimSkinData* other = profile->GetBoySkinData(1);
  ASSERT_NE(other, nullptr);
  // If the two skins shared a name, the check after the selection would pass without any change.
  ASSERT_NE(other->SkinName, SkinOf(lobby->startUserDemo));
  profile->SelectBoySkin(other->SkinId);
  // No frame runs in between, so the preview must be updated within SelectBoySkin itself.
  EXPECT_EQ(SkinOf(lobby->startUserDemo), other->SkinName);
  EXPECT_EQ(lobby->startUserDemo->AnimationName(), "idle");
}

TEST_F(PvPFixture, TheNameBoxStoresWhatIsTypedAndAnEmptyNameGetsANewOne) {
  EXPECT_EQ(lobby->userNameBox->GetText(), profile->UserName());
  ASSERT_TRUE(Press("editButton"));
  EXPECT_TRUE(lobby->userNameBox->IsFocused());
  lobby->userNameBox->SetText("");
  lobby->userNameBox->AppendText("Ace");
  // Ending the edit is what stores the name; typing goes through the box's own text first.
  lobby->userNameBox->DeactivateInputField();
  EXPECT_EQ(profile->UserName(), "Ace");

  lobby->userNameBox->ActivateInputField();
  lobby->userNameBox->SetText("");
  lobby->userNameBox->DeactivateInputField();
  const std::string generated = profile->UserName();
  // rfind with position 0 can match only at the start, so this is a starts-with test.
  EXPECT_EQ(generated.rfind("USER", 0), 0u) << generated;
  scene.router->ActiveHomeUI(true);
  scene.router->ActivePvPUI();
  // The generated name went to the profile, and opening the lobby again must bring it into the
  // box.
  EXPECT_EQ(lobby->userNameBox->GetText(), generated);
}

}  // namespace
}  // namespace pvptest
