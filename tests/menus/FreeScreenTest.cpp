// The free-play list on the whole scene: what each balance offers, buying with coins, playing
// and trying, the "new" mark, the difficulty a match receives, the fade that holds the items,
// and scrolling by drag and wheel without pressing what the drag starts on.
#include "MenuFixture.h"
#include "profile/DataManager.h"
#include "services/HouseAdNetwork.h"
#include "services/RemoteConfigManager.h"
#include "ui/ScrollView.h"

namespace menutest {
namespace {

using FreeTest = MenuFixture;

// Builds the object name of a row's widget, so N("buyBtn", 3) gives "buyBtn.3". Tap and ShownNamed
// search by this name and find active objects only.
std::string N(const char* field, int row) {
  return std::string(field) + "." + std::to_string(row);
}

TEST_F(FreeTest, ABalanceMustExceedThePriceToOfferTheBuyButton) {
  OpenMenus(600);
  ToFree();
  const int row = Row("PaperComets");  // 600 coins
  // The two balances sit on either side of the rule: 600 equals the price and still counts as too
  // little, 601 is the first that can buy.
  for (const int coins : {600, 601}) {
    SCOPED_TRACE(coins);
    scene.profile->SetCoin(coins);
    scene.router->ActiveFreeModeUI();  // every showing refreshes the list
    EXPECT_TRUE(ShownNamed(N("tryBtn", row)));
    EXPECT_EQ(ShownNamed(N("buyBtn", row)), coins > 600);
    EXPECT_EQ(ShownNamed(N("outOfCointBtn", row)), coins <= 600);
    EXPECT_FALSE(ShownNamed(N("playBtn", row)));
    EXPECT_FALSE(Shown(Item(row).HightScore));
    EXPECT_EQ(Item(row).priceText->text, "600");
    EXPECT_EQ(Item(row).priceOutText->text, "600");
    // Owned from the start: play and the best score, whatever the balance.
    EXPECT_TRUE(ShownNamed(N("playBtn", Row("Tutorial"))));
    EXPECT_TRUE(Shown(Item(Row("Tutorial")).HightScore));
    EXPECT_FALSE(ShownNamed(N("tryBtn", Row("Tutorial"))));
    // Hidden again so that the next pass is a new showing and picks up the new balance.
    scene.router->FreeModeUI->SetActive(false);
  }
}

TEST_F(FreeTest, BuyingTakesTheCoinsOwnsTheSongAndRefreshesTheOthers) {
  OpenMenus(1000);
  ToFree();
  const int row = Row("PaperComets");
  // Checked before the purchase, so that the later change of this row can only come from the coins
  // spent: 1000 - 600 leaves 400, short of its price of 800.
  ASSERT_TRUE(ShownNamed(N("buyBtn", Row("IronLullaby"))));  // 800 < 1000
  Tap(N("buyBtn", row));
  EXPECT_EQ(scene.profile->Coin(), 400);
  // The purchase is stored under the song's display name, with its space, while the play counter
  // below uses the id without one.
  EXPECT_EQ(store->GetString("statusSongOfPaper Comets"), "bought");
  EXPECT_TRUE(ShownNamed(N("playBtn", row)));
  EXPECT_TRUE(Shown(Item(row).HightScore));
  EXPECT_FALSE(ShownNamed(N("tryBtn", row)));
  EXPECT_TRUE(ShownNamed(N("outOfCointBtn", Row("IronLullaby"))));
  EXPECT_FALSE(ShownNamed(N("buyBtn", Row("IronLullaby"))));

  // A row starts on NORMAL, so one step right gives HARD, which the router receives as 2.
  Tap(N("btnR", row));  // hard
  Tap(N("playBtn", row));
  EXPECT_EQ(store->GetInt("SONG_PLAYED_PaperComets"), 1);
  EXPECT_FALSE(scene.router->isStoryMode);
  EXPECT_EQ(scene.router->freeDiff, 2);
  EXPECT_EQ(scene.router->currentSongIndex, row);
  EXPECT_EQ(scene.router->CurGameMode, game::GameMode::Normal);
  EXPECT_TRUE(Shown(driver->LoadingUI));
  EXPECT_FALSE(Shown(scene.router->FreeModeUI));
}

TEST_F(FreeTest, DifficultyArrowsCycleBothWays) {
  OpenMenus();
  ToFree();
  const int row = Row("Tutorial");
  std::vector<std::string> right, left;
  for (int i = 0; i < 3; ++i) {
    Tap(N("btnR", row));
    right.push_back(Item(row).difText->text);
  }
  for (int i = 0; i < 3; ++i) {
    Tap(N("btnL", row));
    left.push_back(Item(row).difText->text);
  }
  // The choice runs 0 EASY, 1 NORMAL, 2 HARD and wraps at both ends. Right goes 1, 2, 0, 1; the
  // left taps then start from 1 again and go 0, 2, 1.
  EXPECT_EQ(right, (std::vector<std::string>{"HARD", "EASY", "NORMAL"}));
  EXPECT_EQ(left, (std::vector<std::string>{"EASY", "HARD", "NORMAL"}));
  EXPECT_EQ(Item(row).itemDiff, 1);
}

TEST_F(FreeTest, TryWithAVideoPlaysOnceWithoutBuyingAndWithoutAVideoShowsTheNotice) {
  OpenMenus(0);
  ToFree();
  const int row = Row("PaperComets");
  // Ads are not started until further down, so this tap must end in the notice and leave the list
  // open.
  Tap(N("tryBtn", row));  // no video loaded yet
  EXPECT_TRUE(ShownNamed("NoAds"));
  EXPECT_TRUE(Shown(scene.router->FreeModeUI));
  Tap("closeButton");

  InitAds();
  // The video becomes available some frames after the start of the ads; the limit of 300 keeps a
  // failed load from hanging the test.
  for (int i = 0; i < 300 && !net->IsRewardedVideoAvailable(); ++i) Ticks(1);
  ASSERT_TRUE(net->IsRewardedVideoAvailable());
  Tap(N("tryBtn", row));
  ASSERT_NE(net->Overlay(), nullptr);
  EXPECT_TRUE(Shown(scene.router->FreeModeUI));
  // Lets the video run its full rewarded time with a margin; the match's loading screen may come
  // some frames later, hence the second wait.
  Seconds(net->Settings().rewardedSeconds + 0.5f);
  for (int i = 0; i < 300 && !Shown(driver->LoadingUI); ++i) Ticks(1);
  EXPECT_TRUE(Shown(driver->LoadingUI));
  EXPECT_EQ(scene.router->currentSongIndex, row);
  // A try leaves no trace of ownership, and unlike a play from the list it does not raise the play
  // counter.
  EXPECT_NE(store->GetString("statusSongOfPaper Comets"), "bought");
  EXPECT_EQ(store->GetInt("SONG_PLAYED_PaperComets"), 0);
}

TEST_F(FreeTest, ItemsIgnoreTapsWhileTheListFadesIn) {
  OpenMenus(1000);
  Tap("freeButton");
  // The home transition takes 1.8 s, so at 1.9 s the list is showing but its fade-in has barely
  // begun.
  Seconds(1.9f);
  ASSERT_TRUE(Shown(scene.router->FreeModeUI));
  const int row = Row("PaperComets");
  Tap(N("buyBtn", row));
  Tap(N("playBtn", Row("Tutorial")));
  // Back is held as well: had it worked, the list would be gone by the check after the next wait.
  Tap("backButton");
  EXPECT_EQ(scene.profile->Coin(), 1000);
  EXPECT_FALSE(Shown(driver->LoadingUI));
  Seconds(2.2f);
  EXPECT_TRUE(Shown(scene.router->FreeModeUI));
  // The same tap that did nothing during the fade now buys, which shows that the button was found
  // and only held back.
  Tap(N("buyBtn", row));
  EXPECT_EQ(scene.profile->Coin(), 400);
}

TEST_F(FreeTest, TheNewMarkStaysUntilTheSongIsPlayedFromTheList) {
  // The catalog variant that lists the new songs.
  auto& remote =
      engine.CreateObject("RemoteConfigManager").AddComponent<game::RemoteConfigManager>();
  // Set before the menus open, so that the list is built with the new songs in it.
  remote.isAlphabet = true;
  OpenMenus();
  InitAds();
  ToFree();
  const int row = Row("5_2023_RoadTrip");  // owned in this variant
  EXPECT_TRUE(Shown(Item(row).newTag));
  EXPECT_FALSE(Shown(Item(Row("Tutorial")).newTag));
  Tap(N("playBtn", row));
  // The list is shown again to refresh its rows; the mark of the song just played goes, while the
  // other new song, not yet played, keeps its own.
  scene.router->ActiveFreeModeUI();
  Ticks(1);
  EXPECT_FALSE(Shown(Item(row).newTag));
  EXPECT_TRUE(Shown(Item(Row("5_2023_Driftwood")).newTag));
}

TEST_F(FreeTest, TheListScrollsByDragAndWheelAndADragPressesNothing) {
  OpenMenus(1000);
  ToFree();
  engine::ScrollView& list = *free->scrollView;
  ASSERT_GT(list.MaxOffset(), 0.0f);
  const int row = Row("PaperComets");
  // Taken before any scrolling; the later steps reuse this point, which is where the button stands
  // at offset 0.
  const engine::Vec2 buy = Named(N("buyBtn", row))->Position().xy();
  input->QueuePointerDown(0, buy);
  input->QueuePointerMove(0, buy + engine::Vec2{0.0f, 150.0f});
  // The content follows the pointer, so the release is over the same button it went down on. Only
  // the distance moved keeps this from being a press.
  input->QueuePointerUp(0, buy + engine::Vec2{0.0f, 150.0f});
  Ticks(1);
  EXPECT_FLOAT_EQ(list.Offset(), 150.0f);
  EXPECT_EQ(scene.profile->Coin(), 1000);  // the drag bought nothing
  EXPECT_FLOAT_EQ(Named(N("buyBtn", row))->Position().y, buy.y + 150.0f);

  input->QueueScroll(buy, 1.0f);  // up: back towards the top
  Ticks(1);
  EXPECT_FLOAT_EQ(list.Offset(), 150.0f - list.wheelStep);
  // Far more than the list's length in either direction, to show that the offset stops at
  // MaxOffset and at 0.
  input->QueueScroll(buy, -100.0f);
  Ticks(1);
  EXPECT_FLOAT_EQ(list.Offset(), list.MaxOffset());
  input->QueueScroll(buy, 100.0f);
  Ticks(1);
  EXPECT_FLOAT_EQ(list.Offset(), 0.0f);
  // A tap that barely moves is still a tap.
  input->QueuePointerDown(0, buy);
  // 5 units stay within what counts as a tap. The list is back at offset 0, so the button is under
  // the pointer again and the purchase takes 600 of the 1000 coins.
  input->QueuePointerMove(0, buy + engine::Vec2{0.0f, 5.0f});
  input->QueuePointerUp(0, buy + engine::Vec2{0.0f, 5.0f});
  Ticks(1);
  EXPECT_EQ(scene.profile->Coin(), 400);
}

}  // namespace
}  // namespace menutest
