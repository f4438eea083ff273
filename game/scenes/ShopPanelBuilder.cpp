/*
 * Builds the skin shop overlay as hidden objects and stores them in the fields of the shop, tile
 * and info popup controllers. Build lays out the parts from back to front, because later ones
 * cover earlier ones. Tiles are not made here: Build leaves a factory in the shop controller,
 * which calls it with a parent and an index. Sprites and character previews go through a small
 * helper that copes with having no asset database or renderer. No click listener is added; the
 * buttons are handed over as fields.
 */
#include "scenes/ShopPanelBuilder.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "assets/AssetDatabase.h"
#include "assets/AssetPath.h"
#include "core/GameObject.h"
#include "rewards/UIShopControll.h"
#include "rewards/UIShopInfoControll.h"
#include "rewards/UIShopItemControll.h"
#include "scenes/RewardOverlay.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiLayout.h"
#include "settings/UICoinBarControll.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonDataAsset.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr engine::Color kDim{0.03f, 0.02f, 0.08f, 0.8f};
// The tile grid, right of the demo stage and above the banner strip.
constexpr int kColumns = 3;
constexpr engine::Vec2 kFirstTile{20.0f, 70.0f};
// With tiles of 340 by 300, these steps leave gaps of 20 across and 15 down. The y step is
// negative because rows go downwards.
constexpr engine::Vec2 kTileStep{360.0f, -315.0f};
constexpr engine::Vec2 kTileSize{340.0f, 300.0f};
// The stage picture is 700 wide, so around this centre it ends at x = -220, clear of the first
// tile's left edge at -150.
constexpr engine::Vec3 kDemoCentre{-570.0f, -20.0f, 0.0f};
constexpr float kPixelsPerUnit = 100.0f;

// What the layout functions share. The tile factory keeps a copy of it after Build has returned,
// so it must not hold references to Build's locals, and `assets` must outlive the shop.
struct Parts {
  engine::AssetDatabase* assets;
  std::function<void(engine::GameObject&)> drawCharacter;

  // Gives null without an asset database, so the whole shop can still be laid out with images that
  // have no sprite.
  std::shared_ptr<const engine::Sprite> Sprite(const std::string& path) const {
    return assets != nullptr ? assets->LoadSprite(path) : nullptr;
  }
  std::shared_ptr<const engine::Sprite> Shop(const std::string& stem) const {
    return Sprite("sprites/shop/" + stem + ".sprite.json");
  }
  // `sprite` may be null, for images whose picture is chosen later, such as a tile's icon. Touches
  // are off by default, so decoration never blocks the button under it.
  engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                         std::shared_ptr<const engine::Sprite> sprite, engine::Vec3 at,
                         engine::Vec2 size) const {
    engine::Image& image = UiLayout::Box(parent, name, engine::Color::White(), at, size);
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
  }
  engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                      engine::Vec3 at, engine::Vec2 size, int fontSize) const {
    return RewardOverlay::InkLabel(parent, name, text, at, size, fontSize);
  }
  engine::Button& PictureButton(engine::GameObject& parent, const std::string& name,
                                const std::string& stem, engine::Vec3 at, engine::Vec2 size) const {
    engine::Image& face = Picture(parent, name, Shop(stem), at, size);
    // Picture has just turned touches off; a button needs them back on, or presses would pass
    // through it.
    face.raycastTarget = true;
    return face.GetGameObject().AddComponent<engine::Button>();
  }
  // `feet` is where the skeleton's origin goes, so callers give the ground point and not the
  // middle of the figure.
  engine::SkeletonAnimation& Character(engine::GameObject& parent, const std::string& name,
                                       engine::Vec3 feet) const {
    engine::GameObject& object = parent.CreateChild(name);
    object.localPosition = feet;
    // Skeletons are drawn in stage units; the canvas counts pixels.
    object.localScale = {kPixelsPerUnit, kPixelsPerUnit, 1.0f};
    auto& anim = object.AddComponent<engine::SkeletonAnimation>();
    // The callback runs after the animation component is added, so it can find that component on
    // the object. Without a callback the component still exists and the controllers can use it,
    // but nothing is added here to draw it.
    if (drawCharacter) drawCharacter(object);
    return anim;
  }
};

// Skeletons by content path, each read once for all the previews that wear it.
ShopArt Loaders(engine::AssetDatabase* assets) {
  ShopArt art;
  // Without a database neither loader is set.
  if (assets == nullptr) return art;
  // The cache sits behind a shared pointer because ShopArt is copied into the shop, the factory
  // and each tile. All the copies then use one map; a map held by value would be copied along with
  // them and read files again.
  auto skeletons =
      std::make_shared<std::map<std::string, std::shared_ptr<engine::SkeletonDataAsset>>>();
  art.skeleton = [assets, skeletons](const std::string& path) {
    // Looking up a new path makes an empty slot. A successful load fills it, and later calls
    // return the same skeleton. A failed one leaves it null, so null is returned and the next
    // request tries again.
    auto& slot = (*skeletons)[path];
    if (slot == nullptr) {
      if (const auto file = assets->ResolveFile(path)) {
        slot = engine::SkeletonDataAsset::FromFile(engine::AssetName(path), *file);
      }
    }
    return slot;
  };
  // Sprites go straight to the database and are not remembered here.
  art.sprite = [assets](const std::string& path) { return assets->LoadSprite(path); };
  return art;
}

// Tile `index` of the grid; its buttons are named after the shop's list and the tile's fields.
UIShopItemControll& MakeTile(const Parts& p, engine::GameObject& parent, int index,
                             DataManager* profile, engine::AnalyticsService* analytics,
                             const ShopArt& art) {
  // Tile 4 is named "shopItems.4", and its buttons "shopItems.4.coinButton" and
  // "shopItems.4.videoButton", so names stay distinct across the grid.
  const std::string name = "shopItems." + std::to_string(index);
  // Remainder and division are done on whole numbers before the cast. With 3 columns, index 4 is
  // column 1, row 1, which puts the tile at 20 + 360 = 380 and 70 - 315 = -245.
  const float col = static_cast<float>(index % kColumns);
  const float row = static_cast<float>(index / kColumns);
  const engine::Vec3 at{kFirstTile.x + kTileStep.x * col, kFirstTile.y + kTileStep.y * row, 0.0f};
  engine::Button& face = p.PictureButton(parent, name, "tile", at, kTileSize);
  engine::GameObject& tile = face.GetGameObject();
  auto& item = tile.AddComponent<UIShopItemControll>();
  item.button = &face;
  item.profile = profile;
  item.analytics = analytics;
  item.art = art;
  // Larger than the tile by 16 on every side, so the selection shows as a rim around it.
  item.selectGroup =
      &p.Picture(tile, "selectGroup", p.Shop("tile_select"), {}, {372.0f, 332.0f}).GetGameObject();
  item.selectGroup->SetActive(false);
  // The tile is built without knowing what it will offer, so it gets both a character and, further
  // down, an icon.
  item.skeletonAnim = &p.Character(tile, "skeletonAnim", {0.0f, -38.0f, 0.0f});
  item.boyPreviewScale = 0.46f;
  item.girlPreviewScale = 0.42f;
  item.icon = &p.Picture(tile, "icon", nullptr, {0.0f, 52.0f, 0.0f}, {170.0f, 170.0f});

  const engine::Vec3 strip{0.0f, -92.0f, 0.0f};
  // This plate has no field in the controller and is never switched from there. It shows when
  // neither the equipped plate nor the lock group, both added later at the same spot, covers it,
  // so that order matters.
  engine::GameObject& owned =
      p.Picture(tile, "Owned", p.Shop("owned"), strip, {300.0f, 94.0f}).GetGameObject();
  p.Label(owned, "Label", "OWNED", {}, {260.0f, 80.0f}, 40);
  item.curGroup =
      &p.Picture(tile, "curGroup", p.Shop("equipped"), strip, {300.0f, 94.0f}).GetGameObject();
  p.Label(*item.curGroup, "Label", "EQUIPPED", {36.0f, 0.0f, 0.0f}, {200.0f, 80.0f}, 34);

  // A bare parent for the backing, the lock and both buttons, so that they can be shown or hidden
  // with one switch.
  engine::GameObject& lock = tile.CreateChild("lockGroup");
  item.lockGroup = &lock;
  // Hides the owned plate under the two buttons.
  UiLayout::Box(lock, "Backing", {0.81f, 0.91f, 1.0f, 1.0f}, strip, {310.0f, 100.0f})
      .raycastTarget = false;
  p.Picture(lock, "Lock", p.Shop("lock"), {-128.0f, 106.0f, 0.0f}, {60.0f, 70.0f});
  // The two buttons share the strip: this one covers x from -160 to 16, the video button 20 to
  // 164.
  item.coinButton = &p.PictureButton(lock, name + ".coinButton", "coin_button",
                                     {-72.0f, -88.0f, 0.0f}, {176.0f, 120.0f});
  engine::GameObject& coin = item.coinButton->GetGameObject();
  p.Picture(coin, "Coin", p.Sprite("sprites/ui/coin.sprite.json"), {-52.0f, 0.0f, 0.0f},
            {54.0f, 54.0f});
  item.priceText = &p.Label(coin, "priceText", "0", {22.0f, 0.0f, 0.0f}, {110.0f, 80.0f}, 40);
  item.videoButton = &p.PictureButton(lock, name + ".videoButton", "video_button",
                                      {92.0f, -88.0f, 0.0f}, {144.0f, 120.0f});
  item.videoText = &p.Label(item.videoButton->GetGameObject(), "videoText", "0/0",
                            {30.0f, -2.0f, 0.0f}, {80.0f, 70.0f}, 34);
  return item;
}

// Fills the shop's back and info buttons; the title parts and the coin bar are not stored in the
// shop controller.
void TopBar(const Parts& p, engine::GameObject& panel, UIShopControll& shop, DataManager* profile) {
  shop.backButton =
      &p.PictureButton(panel, "backButton", "back", {-860.0f, 468.0f, 0.0f}, {140.0f, 130.0f});
  p.Picture(panel, "Title", p.Shop("title"), {-470.0f, 468.0f, 0.0f}, {600.0f, 130.0f});
  p.Label(panel, "TitleText", "SKIN SHOP", {-470.0f, 472.0f, 0.0f}, {460.0f, 100.0f}, 64);
  shop.infoButton =
      &p.PictureButton(panel, "infoButton", "info", {520.0f, 468.0f, 0.0f}, {130.0f, 130.0f});
  UICoinBarControll& coins = SettingsPanelBuilder::CoinBar(panel, profile, {760.0f, 468.0f, 0.0f});
  // CoinBar is shared with other panels and draws its icon as a plain square, so the picture is
  // added afterwards. If the child is not found, the bar is left as it is.
  if (engine::GameObject* icon = coins.GetGameObject().Find("Icon")) {
    icon->GetComponent<engine::Image>()->sprite = p.Sprite("sprites/ui/coin.sprite.json");
  }
}

void Tabs(const Parts& p, engine::GameObject& panel, UIShopControll& shop) {
  // One row per tab. The last two members are addresses of the shop's fields, so a single loop can
  // build the tabs and store the results.
  struct TabParts {
    const char* button;
    const char* marker;
    const char* label;
    const char* icon;
    engine::Button** buttonField;
    engine::GameObject** markerField;
  };
  const std::array<TabParts, 3> tabs{{
      {"boyButton", "boySelect", "BOY", "skinboy", &shop.boyButton, &shop.boySelect},
      {"girlButton", "girlSelect", "GIRL", "skingirl", &shop.girlButton, &shop.girlSelect},
      {"arrowButton", "arrowSelect", "ARROWS", "skinarrow", &shop.arrowButton, &shop.arrowSelect},
  }};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const TabParts& t = tabs[i];
    // Tabs use the grid's own start and step, so each stands over a tile column, at x = 20, 380
    // and 740.
    const engine::Vec3 at{kFirstTile.x + kTileStep.x * static_cast<float>(i), 318.0f, 0.0f};
    const auto icon = p.Sprite(std::string("sprites/ui/prize_") + t.icon + ".sprite.json");
    *t.buttonField = &p.PictureButton(panel, t.button, "tab", at, {340.0f, 130.0f});
    engine::GameObject& button = (*t.buttonField)->GetGameObject();
    p.Picture(button, "Icon", icon, {-108.0f, 0.0f, 0.0f}, {88.0f, 88.0f});
    p.Label(button, "Label", t.label, {46.0f, 0.0f, 0.0f}, {210.0f, 90.0f}, 44);
    // The chosen tab stands a little taller than the others.
    engine::GameObject& marker = p.Picture(panel, t.marker, p.Shop("tab_on"),
                                           at + engine::Vec3{0.0f, 6.0f, 0.0f}, {340.0f, 130.0f})
                                     .GetGameObject();
    // The marker covers its button completely, so it repeats the icon and label, with the icon
    // slightly larger. Being a picture, it lets presses through to the button beneath.
    p.Picture(marker, "Icon", icon, {-108.0f, 0.0f, 0.0f}, {96.0f, 96.0f});
    p.Label(marker, "Label", t.label, {46.0f, 0.0f, 0.0f}, {210.0f, 90.0f}, 44);
    // All the markers start hidden; which tab is chosen is left to the shop controller.
    marker.SetActive(false);
    *t.markerField = &marker;
  }
}

UIShopInfoControll& InfoPopup(const Parts& p, engine::GameObject& panel) {
  engine::GameObject& popup = UiLayout::Panel(panel, "shopInfo", kDim, {}, UiLayout::kScreenSize);
  // Hidden before its controller is added, so the popup stays closed when the shop itself is
  // shown.
  popup.SetActive(false);
  auto& info = popup.AddComponent<UIShopInfoControll>();
  p.Picture(popup, "Frame", p.Shop("info_panel"), {0.0f, 40.0f, 0.0f}, {1100.0f, 700.0f});
  p.Label(popup, "Title", "HOW THE SHOP WORKS", {0.0f, 330.0f, 0.0f}, {900.0f, 80.0f}, 56);
  struct Row {
    const char* icon;
    const char* text;
  };
  // Full paths are used here because the icons come from two folders, while Shop looks in only
  // one.
  const std::array<Row, 3> rows{{
      {"sprites/ui/prize_skinboy.sprite.json",
       "Tap a skin to try it on. Tap one you own to wear it."},
      {"sprites/ui/coin.sprite.json", "Buy skins with the coins you win in matches."},
      {"sprites/shop/video_button.sprite.json", "Or watch short videos to unlock them for free."},
  }};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows at 190, 60 and -70. The last icon ends at -120, above the close button's top edge at
    // -155.
    const float y = 190.0f - 130.0f * static_cast<float>(i);
    p.Picture(popup, "Icon" + std::to_string(i), p.Sprite(rows[i].icon), {-410.0f, y, 0.0f},
              {110.0f, 100.0f});
    engine::Text& line = p.Label(popup, "Line" + std::to_string(i), rows[i].text, {80.0f, y, 0.0f},
                                 {820.0f, 100.0f}, 40);
    // Left alignment makes all three lines start at x = -330, just right of the icons, which end
    // at -355.
    line.alignment = engine::TextAlignment::MiddleLeft;
  }
  info.closeButton =
      &p.PictureButton(popup, "closeButton", "ok_button", {0.0f, -220.0f, 0.0f}, {380.0f, 130.0f});
  p.Label(info.closeButton->GetGameObject(), "Label", "GOT IT!", {}, {340.0f, 100.0f}, 56);
  return info;
}

}  // namespace

UIShopControll& ShopPanelBuilder::Build(
    engine::GameObject& canvas, DataManager* profile, engine::AssetDatabase* assets,
    engine::AnalyticsService* analytics,
    const std::function<void(engine::GameObject&)>& drawCharacter) {
  const Parts p{assets, drawCharacter};
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "ShopUI", {0.17f, 0.09f, 0.38f, 1.0f}, UiLayout::kScreenCentre);
  // Switched off before the controller is added and while its fields are still empty.
  panel.SetActive(false);
  panel.GetComponent<engine::Image>()->sprite = p.Shop("backdrop");
  auto& shop = panel.AddComponent<UIShopControll>();
  shop.profile = profile;
  // Must be set before the tile factory below, which copies it.
  shop.art = Loaders(assets);

  TopBar(p, panel, shop, profile);
  // Added before the character and the demo image, so both appear in front of the stage.
  p.Picture(panel, "DemoStage", p.Shop("demo_stage"), kDemoCentre, {700.0f, 760.0f});
  shop.demoAnim = &p.Character(panel, "demoAnim", kDemoCentre + engine::Vec3{0.0f, -250.0f, 0.0f});
  shop.boyDemoScale = 1.5f;
  shop.girlDemoScale = 1.35f;
  // Shares the stage with demoAnim and starts without a sprite.
  shop.demoImage = &p.Picture(panel, "demoImage", nullptr,
                              kDemoCentre + engine::Vec3{0.0f, 30.0f, 0.0f}, {440.0f, 440.0f});
  Tabs(p, panel, shop);

  // The tiles come later, but their parent takes its place now, so they stay behind the popup and
  // the fade.
  engine::GameObject& tiles = panel.CreateChild("shopItemParent");
  shop.shopItemParent = &tiles;
  // Everything is captured by value because the factory is called after Build has returned.
  // `profile` and `analytics` are bare pointers and must outlive the shop.
  shop.shopItemPrefab = [p, profile, analytics, art = shop.art](engine::GameObject& parent,
                                                                int index) -> UIShopItemControll& {
    return MakeTile(p, parent, index, profile, analytics, art);
  };
  shop.shopInfo = &InfoPopup(p, panel);
  // Last: the fade covers everything, the info popup included.
  engine::GameObject& black =
      UiLayout::Panel(panel, "blackPanel", engine::Color::Black(), {}, UiLayout::kScreenSize);
  black.SetActive(false);
  shop.blackPanel = &black;
  return shop;
}

}  // namespace game
