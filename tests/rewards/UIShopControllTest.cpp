// The skin shop in the built scene: buying, videos, equipping, the shared tiles, fades and help.
#include "ShopFixture.h"
#include "skeleton/SkeletonAnimation.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace shoptest {
namespace {

// GoogleTest builds a new fixture object for each test, so boyChanges starts empty and the exact
// lists compared below hold only what that test caused.
class UIShopControllTest : public ShopFixture {};

class FirstShopVisitTest : public ShopFixture {
 protected:
  // Set in the constructor because SetUp, which runs after it, reads the flag to decide whether to
  // mark the shop as already visited.
  FirstShopVisitTest() { firstVisit = true; }
};

TEST_F(UIShopControllTest, BuysWithEnoughCoinsAndNotWithOneShort) {
  const game::AnimSkinData& street = *profile->GetBoySkinData(1);
  ASSERT_GT(street.Price, 0);
  // The order matters: both cases share one scene, and a purchase stays owned, so the failing case
  // must come first. Logged events and boyChanges also add up over the passes, which is why zero
  // and then one are exact totals.
  const struct {
    int coins;
    bool bought;
  } cases[] = {{street.Price - 1, false}, {street.Price, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    profile->SetCoin(c.coins);
    OpenShop();
    ASSERT_EQ(Item(1).curState, State::Lock);
    ASSERT_TRUE(Press(Tile(1) + ".coinButton"));
    EXPECT_EQ(profile->Coin(), c.bought ? 0 : c.coins);
    EXPECT_EQ(profile->IsUnlockedBoySkin(street), c.bought);
    EXPECT_EQ(profile->SelectedBoySkinID(), c.bought ? 1 : 0);
    // Paying also equips. With the exact price the balance ends at 0, tile 1 becomes Selected, and
    // tile 0, worn until then, falls back to Unlock: owned but not worn.
    EXPECT_EQ(Item(1).curState, c.bought ? State::Selected : State::Lock);
    EXPECT_EQ(Item(0).curState, c.bought ? State::Unlock : State::Selected);
    EXPECT_EQ(Item(1).selectGroup->ActiveSelf(), c.bought);
    EXPECT_EQ(Events("unlock_boyfriend_coin_1"), c.bought ? 1 : 0);
    EXPECT_EQ(boyChanges, c.bought ? std::vector<int>{1} : std::vector<int>{});
    // Hidden directly, without the fade that Back runs, so the next pass opens the shop again with
    // its new balance.
    scene.router->ShopUI->SetActive(false);
  }
  // Reopened, the bought skin is worn and owned: no lock group, no second charge.
  profile->SetCoin(5000);
  OpenShop();
  EXPECT_EQ(Item(1).curState, State::Selected);
  EXPECT_FALSE(Item(1).lockGroup->ActiveSelf());
  EXPECT_EQ(game::ButtonLocator::Find(engine, Tile(1) + ".coinButton"), nullptr);
}

TEST_F(UIShopControllTest, VideosCountAcrossVisitsAndTheLastOneUnlocksAndEquips) {
  // The videos need a running ad network; the test below leaves this call out to get the case
  // where none is loaded.
  InitAds();
  const game::AnimSkinData& neon = *profile->GetBoySkinData(2);
  ASSERT_EQ(neon.AdsUnlockNum, 3);
  OpenShop();
  EXPECT_EQ(Item(2).videoText->text, "0/3");
  WatchVideoFor(2);
  EXPECT_EQ(Item(2).videoText->text, "1/3");
  EXPECT_EQ(Item(2).curState, State::Lock);
  EXPECT_EQ(shop->demoAnim->initialSkinName, "neon") << "the skin is tried on while locked";
  EXPECT_EQ(profile->SelectedBoySkinID(), 0);

  scene.router->ShopUI->SetActive(false);
  OpenShop();
  EXPECT_EQ(Item(2).videoText->text, "1/3") << "the count is kept across visits";
  WatchVideoFor(2);
  EXPECT_EQ(Item(2).videoText->text, "2/3");
  EXPECT_FALSE(profile->IsUnlockedBoySkin(neon));
  WatchVideoFor(2);
  EXPECT_TRUE(profile->IsUnlockedBoySkin(neon));
  EXPECT_EQ(profile->SelectedBoySkinID(), 2);
  EXPECT_EQ(Item(2).curState, State::Selected);
  EXPECT_EQ(Item(0).curState, State::Unlock);
  EXPECT_EQ(boyChanges, std::vector<int>{2});
  // Each finished video logs a success, so three in all, while the unlock event comes once, with
  // the third video that meets AdsUnlockNum.
  EXPECT_EQ(Events("rvads_unlock_boyfriend_success"), 3);
  EXPECT_EQ(Events("unlock_boyfriend_watchads_2"), 1);
}

TEST_F(UIShopControllTest, NoVideoReadyOpensTheNoticeAndCountsNothing) {
  OpenShop();  // no ad network started: nothing is loaded
  ASSERT_TRUE(Press(Tile(2) + ".videoButton"));
  // The help panel has a closeButton too, but the fixture has marked the first visit as done, so
  // finding one here points to the notice.
  EXPECT_NE(game::ButtonLocator::Find(engine, "closeButton"), nullptr);
  EXPECT_EQ(profile->NumAdsWatchToUnlockBoySkin(2), 0);
  EXPECT_EQ(Item(2).curState, State::Lock);
}

TEST_F(UIShopControllTest, TappingAnOwnedSkinEquipsItOnceAndALockedOneIsOnlyTriedOn) {
  // Unlocked before the shop opens, so the tile is filled as owned. Unlocking alone must not
  // report a skin change: boyChanges is later expected to hold a single 3, from the tap.
  profile->UnlockBoySkin(3);
  OpenShop();
  ASSERT_EQ(Item(3).curState, State::Unlock);
  ASSERT_TRUE(Press(Tile(3)));
  ASSERT_TRUE(Press(Tile(3)));  // a second tap changes nothing
  EXPECT_EQ(profile->SelectedBoySkinID(), 3);
  EXPECT_EQ(boyChanges, std::vector<int>{3});
  EXPECT_EQ(Events("equipped_boyfriend_3"), 1);
  EXPECT_EQ(Item(3).curState, State::Selected);
  EXPECT_TRUE(Item(3).selectGroup->ActiveSelf());
  EXPECT_EQ(Item(0).curState, State::Unlock);
  EXPECT_EQ(shop->curEquipItem, &Item(3));

  ASSERT_TRUE(Press(Tile(4)));  // locked
  EXPECT_EQ(shop->demoAnim->initialSkinName, "royal");
  EXPECT_EQ(profile->SelectedBoySkinID(), 3);
  EXPECT_EQ(Item(4).curState, State::Lock);
  // The highlight and the worn state are separate: selectGroup follows the last tile tapped, while
  // SelectedBoySkinID stays 3 because skin 4 is locked.
  EXPECT_TRUE(Item(4).selectGroup->ActiveSelf());
  EXPECT_FALSE(Item(3).selectGroup->ActiveSelf()) << "one highlight at a time";
  EXPECT_EQ(boyChanges.size(), 1u);
}

TEST_F(UIShopControllTest, TabsShareTheTilesWhichGrowAndNeverShrink) {
  const auto boys = profile->AnimSkinData->BoySkinData.size();
  const auto girls = profile->AnimSkinData->GirlSkinData.size();
  const auto arrows = profile->ArrowSkinData->ArrowData.size();
  // These sizes give the test its meaning: the boy tab, opened first, makes the most tiles, so the
  // smaller tabs must hide the surplus instead of making or deleting any.
  ASSERT_GT(boys, arrows);
  ASSERT_GT(arrows, girls);
  OpenShop();
  EXPECT_EQ(shop->shopItems.size(), boys);
  // A copy of the pointers, so the later comparisons show that the very same tiles are kept in the
  // same order.
  const std::vector<game::UIShopItemControll*> made = shop->shopItems;
  ASSERT_TRUE(Press(Tile(2)));  // a highlight on the boy tab
  ASSERT_TRUE(Press("arrowButton"));
  EXPECT_EQ(shop->shopItems, made) << "the same tiles, refilled";
  EXPECT_EQ(ActiveTiles(), static_cast<int>(arrows));
  // The selection must be dropped on a tab change, or the highlight put on boy tile 2 would show
  // on the arrow skin that now fills that tile.
  EXPECT_EQ(shop->curSelectItem, nullptr);
  for (const auto* tile : shop->shopItems) EXPECT_FALSE(tile->selectGroup->ActiveSelf());
  EXPECT_TRUE(shop->demoImage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(shop->demoAnim->GetGameObject().ActiveSelf());
  EXPECT_TRUE(shop->arrowSelect->ActiveSelf());
  EXPECT_EQ(game::ButtonLocator::Find(engine, "arrowButton"), nullptr)
      << "the chosen tab shows its marker";
  ASSERT_TRUE(Press("girlButton"));
  EXPECT_EQ(ActiveTiles(), static_cast<int>(girls));
  EXPECT_EQ(shop->demoAnim->AnimationName(), "animation");
  // Every tab's default skin is owned and worn from the start.
  EXPECT_EQ(Item(0).curState, State::Selected);
  ASSERT_TRUE(Press("boyButton"));
  EXPECT_EQ(shop->shopItems, made);
  EXPECT_EQ(ActiveTiles(), static_cast<int>(boys));
  EXPECT_EQ(shop->demoAnim->AnimationName(), "idle");
}

TEST_F(UIShopControllTest, BackWaitsForEachFadeThenLeaves) {
  OpenShop();
  scene.router->ShopUI->SetActive(false);
  scene.router->ActiveSkinShopUI();
  Seconds(1.0f);
  // Pressed 1.0 s into the fade-in. The shop still being shown 1.2 s later, with no fade running,
  // means the press was dropped, not kept for when the fade ended.
  ASSERT_TRUE(Press("backButton"));  // mid fade-in
  Seconds(1.2f);
  EXPECT_TRUE(Shown(scene.router->ShopUI));
  EXPECT_FALSE(shop->isAnimRunning);
  ASSERT_TRUE(Press("backButton"));
  EXPECT_TRUE(shop->isAnimRunning);
  shop->Back();  // mid fade-out: ignored, the fade is not restarted
  // The shop stays active under the black panel while the fade-out runs; both are hidden only once
  // it ends, between 1.0 and 2.1 s after the press.
  Seconds(1.0f);
  EXPECT_TRUE(Shown(scene.router->ShopUI));
  EXPECT_TRUE(Shown(shop->blackPanel));
  Seconds(1.1f);
  EXPECT_FALSE(Shown(scene.router->ShopUI));
  EXPECT_FALSE(Shown(shop->blackPanel));
  EXPECT_TRUE(Shown(scene.router->HomeUI));
}

TEST_F(FirstShopVisitTest, TheHelpOpensByItselfOnlyThisOnce) {
  ASSERT_TRUE(profile->IsFirstTimeOpenShop());
  OpenShop();
  EXPECT_TRUE(Shown(&shop->shopInfo->GetGameObject()));
  // Opening the shop clears the flag, before the help is closed, so the later visit finds it
  // already cleared; infoButton still opens the help on request.
  EXPECT_FALSE(profile->IsFirstTimeOpenShop());
  ASSERT_TRUE(Press("closeButton"));
  EXPECT_FALSE(Shown(&shop->shopInfo->GetGameObject()));
  scene.router->ShopUI->SetActive(false);
  OpenShop();
  EXPECT_FALSE(Shown(&shop->shopInfo->GetGameObject()));
  ASSERT_TRUE(Press("infoButton"));
  EXPECT_TRUE(Shown(&shop->shopInfo->GetGameObject()));
}

}  // namespace
}  // namespace shoptest
