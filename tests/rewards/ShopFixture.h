#pragma once

// The main scene as the game builds it, with the skin shop opened the way the home screen opens
// it and buttons clicked by name, where a finger would touch them.
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "profile/DataManager.h"
#include "rewards/UIShopControll.h"
#include "rewards/UIShopInfoControll.h"
#include "script/ButtonLocator.h"
#include "services/HouseAdNetwork.h"
#include "ui/Button.h"

namespace shoptest {

using State = game::UIShopItemControll::ShopItemState;

class ShopFixture : public rewardstest::RewardsFixture {
 protected:
  void SetUp() override {
    RewardsFixture::SetUp();
    if (HasFatalFailure()) return;
    // Past the first visit, unless the test is about it: the help would cover the tiles.
    if (!firstVisit) profile->SetIsFirstTimeOpenShop(false);
    shop = scene.router->ShopUI->GetComponent<game::UIShopControll>();
    ASSERT_NE(shop, nullptr);
    profile->OnBoySkinChange.AddListener(
        [this](const game::AnimSkinData& skin) { boyChanges.push_back(skin.SkinId); });
  }

  // Opens the shop and waits out its fade from black.
  void OpenShop() {
    scene.router->ActiveSkinShopUI();
    Seconds(game::UIShopControll::kFadeSeconds + 0.1f);
  }
  static std::string Tile(int i) { return "shopItems." + std::to_string(i); }
  game::UIShopItemControll& Item(int i) const {
    return *shop->shopItems.at(static_cast<std::size_t>(i));
  }
  // Watches one rewarded video to its end from the tile's video button.
  void WatchVideoFor(int tile) {
    ASSERT_TRUE(Press(Tile(tile) + ".videoButton"));
    engine.StepSeconds(net->Settings().rewardedSeconds + 0.2f);
    net->CloseOverlay();
    Ticks(1);
    Seconds(1.2f);  // the next video loads
  }
  int Events(const std::string& name) {
    return engine.Log().CountCapturedContaining(engine::LogLevel::Info, "\"" + name + "\"");
  }
  int ActiveTiles() const {
    int n = 0;
    for (const auto* tile : shop->shopItems) n += tile->GetGameObject().ActiveSelf() ? 1 : 0;
    return n;
  }

  bool firstVisit = false;
  game::UIShopControll* shop = nullptr;
  std::vector<int> boyChanges;
};

}  // namespace shoptest
