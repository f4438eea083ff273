/*
 * Builds the daily-reward overlay as a tree of objects and hands the pieces to the components that
 * run it, through their public fields. Tile makes one day's card with its possible looks (prize,
 * lock, claimed, today) stacked as child groups, so a state is shown by switching groups and
 * nothing has to be rebuilt. Build puts eight such cards on a shared frame, gives the list to the
 * calendar component and wires the close callback. Which day is claimed or due is not decided
 * here.
 */
#include "scenes/DailyRewardPanelBuilder.h"

#include <string>

#include "core/GameObject.h"
#include "profile/DataManager.h"
#include "rewards/UIDailyControll.h"
#include "rewards/UIDailyItemControll.h"
#include "scenes/RewardOverlay.h"
#include "scenes/UiLayout.h"
#include "screens/UIControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr int kDays = 8;
constexpr engine::Vec2 kTileSize{300.0f, 320.0f};
constexpr engine::Color kClaimedShade{0.05f, 0.03f, 0.12f, 0.55f};

UIDailyItemControll& Tile(engine::GameObject& panel, int index, DataManager* profile,
                          engine::AssetDatabase* assets) {
  // Four columns 332 apart, centred on zero (-498, -166, 166, 498), and two rows. Index 5 gives 5
  // % 4 = 1, so x = -166, and y = -165 in the lower row. With 300 by 320 tiles this leaves gaps of
  // 32 across and 20 down.
  const float x = -498.0f + 332.0f * static_cast<float>(index % 4);
  const float y = index < 4 ? 175.0f : -165.0f;
  // Object names count from 1 ("Day1"), while the claim button below uses the index from 0, so
  // "Day1" holds "dailyItems.0".
  engine::Image& card = RewardOverlay::Picture(panel, "Day" + std::to_string(index + 1), assets,
                                               "daily_tile", {x, y, 0.0f}, kTileSize);
  engine::GameObject& tile = card.GetGameObject();
  auto& item = tile.AddComponent<UIDailyItemControll>();
  item.profile = profile;
  item.assets = assets;
  item.dayText =
      &RewardOverlay::InkLabel(tile, "DayText", "DAY", {0.0f, 112.0f, 0.0f}, {260.0f, 60.0f}, 46);

  // The prize: coins (icon and number), or the picture of a skin.
  engine::GameObject& coin = tile.CreateChild("Coin");
  coin.localPosition = {0.0f, 18.0f, 0.0f};
  coin.localScale = {0.72f, 0.72f, 1.0f};
  item.coin = &coin;
  item.coinIcon =
      &RewardOverlay::Picture(coin, "CoinIcon", assets, "prize_coin_small", {}, {120.0f, 120.0f});
  // The number hangs on the tile, not on the coin object, so it escapes the 0.72 scale and has to
  // be shown or hidden separately from the icon.
  item.coinNum =
      &RewardOverlay::InkLabel(tile, "CoinNum", "0", {0.0f, -62.0f, 0.0f}, {260.0f, 56.0f}, 52);
  engine::GameObject& skin = tile.CreateChild("Skin");
  skin.localPosition = {0.0f, -10.0f, 0.0f};
  item.demoAnim =
      &RewardOverlay::Picture(skin, "DemoAnim", assets, "prize_coin_small", {}, {160.0f, 160.0f});
  // The picture itself is switched off, not its Skin parent; showing a skin means activating this
  // inner object.
  item.demoAnim->GetGameObject().SetActive(false);

  engine::GameObject& locked = tile.CreateChild("LockGroup");
  RewardOverlay::Picture(locked, "Lock", assets, "daily_lock", {0.0f, -124.0f, 0.0f},
                         {50.0f, 60.0f});
  item.lockGroup = &locked;

  engine::GameObject& claimed = tile.CreateChild("ClaimedGroup");
  UiLayout::Box(claimed, "Shade", kClaimedShade, {0.0f, -4.0f, 0.0f}, {276.0f, 296.0f})
      .raycastTarget = false;
  RewardOverlay::Picture(claimed, "Check", assets, "daily_claimed", {0.0f, 0.0f, 0.0f},
                         {130.0f, 130.0f});
  claimed.SetActive(false);
  item.claimedGroup = &claimed;

  // Today's ring, and the claim button over the whole tile with its pill at the foot.
  engine::GameObject& today = tile.CreateChild("CurGroup");
  RewardOverlay::Picture(today, "Glow", assets, "daily_today_glow", {}, {330.0f, 350.0f});
  // A clear box the size of the tile gives the button its touch area; it sits inside the today
  // group, so it comes and goes with it.
  engine::Image& press = UiLayout::Box(today, "dailyItems." + std::to_string(index),
                                       engine::Color::Clear(), {}, kTileSize);
  item.button = &press.GetGameObject().AddComponent<engine::Button>();
  RewardOverlay::Picture(press.GetGameObject(), "Pill", assets, "button_claim",
                         {0.0f, -128.0f, 0.0f}, {210.0f, 70.0f});
  RewardOverlay::InkLabel(press.GetGameObject(), "Label", "CLAIM", {0.0f, -124.0f, 0.0f},
                          {210.0f, 60.0f}, 38);
  today.SetActive(false);
  item.curGroup = &today;
  return item;
}

}  // namespace

UIDailyControll& DailyRewardPanelBuilder::Build(engine::GameObject& canvas, DataManager* profile,
                                                engine::AssetDatabase* assets, UIControll& router) {
  engine::GameObject& panel = RewardOverlay::Frame(canvas, "DailyRewardUI", "DAILY REWARD", assets);
  // Tiles first: the calendar fills them each time the panel is shown.
  std::vector<UIDailyItemControll*> tiles;
  for (int i = 0; i < kDays; ++i) tiles.push_back(&Tile(panel, i, profile, assets));
  RewardOverlay::InkLabel(panel, "Hint", "Come back every day for a new prize!",
                          {0.0f, -355.0f, 0.0f}, {1400.0f, 60.0f}, 40);
  auto& daily = panel.AddComponent<UIDailyControll>();
  daily.profile = profile;
  // The order of the list is the day order: entry i is the tile built with index i. The local
  // vector is spent after the move.
  daily.dailyItems = std::move(tiles);
  daily.closeButton = &RewardOverlay::PictureButton(panel, "closeButton", assets, "button_close",
                                                    "", {800.0f, 420.0f, 0.0f}, {130.0f, 130.0f});
  // The router is held by reference and must outlive this panel. Its mark and the profile are
  // looked up at closing time, so either may be set after Build; without a profile the mark is
  // hidden.
  daily.onClose = [&router] {
    if (router.DailyNoti != nullptr) {
      router.DailyNoti->SetActive(DataManager::Ins != nullptr && DataManager::Ins->CheckNewDay());
    }
  };
  return daily;
}

}  // namespace game
