/*
 * Lays out the free-play screen and supplies the factory that makes its song rows. Build creates
 * the panel, the scrolling window, the bars over it and the cover, and connects them to the screen
 * component; no row exists when it returns. The screen component later calls the stored factory
 * with a parent and an index, and SongItem builds that row with its buttons already bound to the
 * item's own methods. Song texts, prices and the choice of visible buttons are left to the
 * components.
 */
#include "scenes/FreeScreenBuilder.h"

#include <string>

#include "core/GameObject.h"
#include "scenes/UiLayout.h"
#include "screens/UIFreeModeControll.h"
#include "screens/UISongItemControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace game {

namespace {

using Handler = void (UISongItemControll::*)();

constexpr engine::Color kInk{0.106f, 0.063f, 0.188f, 1.0f};
constexpr engine::Color kSinger{0.79f, 0.72f, 0.91f, 1.0f};
constexpr engine::Color kCustomBadge{0.16f, 0.55f, 0.62f, 1.0f};

// The listener keeps a reference to the item, which is fine while both live on the same row.
// Returning the button lets a call wrap its creation and still be assigned to a field.
engine::Button& Bound(engine::Button& button, UISongItemControll& item, Handler handler) {
  button.onClick.AddListener([&item, handler] { (item.*handler)(); });
  return button;
}

// One row: frame, portrait, title and singer, best score, difficulty, the four action buttons.
UISongItemControll& SongItem(engine::GameObject& list, int index, const MenuDeps& deps) {
  // The suffix that makes names unique per row: index 3 turns "buyBtn" into "buyBtn.3".
  const std::string n = "." + std::to_string(index);
  const auto menu = [&deps](const char* stem) { return MenuLayout::Menu(deps, stem); };
  // Rows hang down from the parent's origin and are placed by their centres: index 0 is at -110,
  // index 3 at -3.5 * 220 = -770. A frame 200 high in a step of 220 leaves a gap of 20 between
  // rows.
  engine::Image& frame = MenuLayout::Picture(
      list, "songItem" + n, menu("item"),
      {0.0f, -(static_cast<float>(index) + 0.5f) * FreeScreenBuilder::kRowHeight, 0.0f},
      {1500.0f, 200.0f});
  // The frame catches touches so a drag anywhere on the row scrolls the list.
  frame.raycastTarget = true;
  engine::GameObject& row = frame.GetGameObject();
  auto& item = row.AddComponent<UISongItemControll>();
  item.prefs = deps.prefs;
  item.assets = deps.assets;
  item.frame = &frame;

  // Portraits come at their own size; the holder fits them into the frame's well.
  engine::GameObject& holder = row.CreateChild("Portrait");
  holder.localPosition = {-650.0f, 4.0f, 0.0f};
  // The scale brings the 300 pixel picture to 165, which fits in the 200 pixel row.
  holder.localScale = {0.55f, 0.55f, 1.0f};
  item.rapperImage = &MenuLayout::Picture(holder, "rapperImage", nullptr, {}, {300.0f, 300.0f});

  const auto left = engine::TextAlignment::MiddleLeft;
  item.nameSong =
      &MenuLayout::Caption(row, "nameSong", "", {-330.0f, 48.0f, 0.0f}, {480.0f, 70.0f}, 52, left);
  item.nameRapper = &MenuLayout::Caption(row, "nameRapper", "", {-330.0f, -6.0f, 0.0f},
                                         {480.0f, 50.0f}, 36, left);
  item.nameRapper->color = kSinger;
  // Trophy and number share this parent, so one switch hides both. HightScore is the group object
  // and highScore the text inside it.
  item.HightScore = &row.CreateChild("HightScore");
  item.HightScore->localPosition = {-330.0f, -58.0f, 0.0f};
  MenuLayout::Picture(*item.HightScore, "Trophy", menu("trophy"), {-215.0f, 0.0f, 0.0f},
                      {46.0f, 46.0f});
  item.highScore = &MenuLayout::Caption(*item.HightScore, "highScore", "0", {35.0f, 0.0f, 0.0f},
                                        {430.0f, 46.0f}, 36, left);

  item.btnL = &Bound(MenuLayout::PictureButton(row, "btnL" + n, menu("arrow_l"), {0.0f, 4.0f, 0.0f},
                                               {120.0f, 120.0f}),
                     item, &UISongItemControll::ButtonL);
  item.difText = &MenuLayout::Caption(row, "difText", item.difString[1], {130.0f, 4.0f, 0.0f},
                                      {180.0f, 60.0f}, 34);
  item.btnR = &Bound(MenuLayout::PictureButton(row, "btnR" + n, menu("arrow_r"),
                                               {280.0f, 4.0f, 0.0f}, {120.0f, 120.0f}),
                     item, &UISongItemControll::ButtonR);

  // Returns the button's object rather than the button, because the item's fields switch whole
  // objects on and off. The captures are by reference, which holds only because the lambda is
  // never kept beyond this function.
  const auto action = [&](const char* field, const char* stem, float x, engine::Vec2 size,
                          Handler handler) {
    return &Bound(MenuLayout::PictureButton(row, field + n, menu(stem), {x, 4.0f, 0.0f}, size),
                  item, handler)
                .GetGameObject();
  };
  item.tryBtn =
      action("tryBtn", "btn_try", 445.0f, {200.0f, 130.0f}, &UISongItemControll::TryButton);
  MenuLayout::Caption(*item.tryBtn, "Label", "TRY", {34.0f, 6.0f, 0.0f}, {120.0f, 60.0f}, 40);
  // The buy button and the out-of-coins button below share one place, so only one of them should
  // be visible at a time.
  item.buyBtn =
      action("buyBtn", "btn_buy", 645.0f, {200.0f, 130.0f}, &UISongItemControll::BuyButton);
  item.priceText =
      &UiLayout::Label(*item.buyBtn, "priceText", "0", {30.0f, 6.0f, 0.0f}, {130.0f, 60.0f}, 42);
  item.priceText->color = kInk;
  item.outOfCointBtn = action("outOfCointBtn", "btn_out", 645.0f, {200.0f, 130.0f},
                              &UISongItemControll::OutOfCointButton);
  item.priceOutText = &MenuLayout::Caption(*item.outOfCointBtn, "priceOutText", "0",
                                           {30.0f, 6.0f, 0.0f}, {130.0f, 60.0f}, 42);
  // Play covers the room of the other buttons: 400 wide at 545 spans 345 to 745, exactly try (345
  // to 545) plus buy (545 to 745). All four are left active here, so the item has to choose before
  // the row is seen.
  item.playBtn =
      action("playBtn", "btn_play", 545.0f, {400.0f, 130.0f}, &UISongItemControll::PlayButton);
  MenuLayout::Caption(*item.playBtn, "Label", "PLAY", {40.0f, 6.0f, 0.0f}, {240.0f, 70.0f}, 54);

  item.newTag =
      &MenuLayout::Picture(row, "newTag", menu("new_tag"), {-680.0f, 78.0f, 0.0f}, {150.0f, 80.0f})
           .GetGameObject();
  item.newTag->SetActive(false);

  // The player's own songs: a "custom" badge on the portrait, and for a folder that cannot be
  // played the reason, where the difficulty and the buttons would be.
  engine::Image& badge =
      UiLayout::Box(row, "customTag", kCustomBadge, {-650.0f, -78.0f, 0.0f}, {170.0f, 50.0f});
  MenuLayout::Caption(badge.GetGameObject(), "Label", "CUSTOM", {}, {170.0f, 50.0f}, 30);
  item.customTag = &badge.GetGameObject();
  item.customTag->SetActive(false);
  // Centred at 350 and 700 wide, the text runs from 0 to 700, across the arrows and most of the
  // buttons; those need hiding when it is shown.
  item.reasonText =
      &MenuLayout::Caption(row, "reasonText", "", {350.0f, 4.0f, 0.0f}, {700.0f, 150.0f}, 30, left);
  item.reasonText->GetGameObject().SetActive(false);
  return item;
}

}  // namespace

UIFreeModeControll& FreeScreenBuilder::Build(engine::GameObject& canvas, const MenuDeps& deps) {
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "FreeModeUI", engine::Color::White(), UiLayout::kScreenCentre);
  // The screen starts hidden, and nothing in Build shows it again.
  panel.SetActive(false);
  // The image is used without a null check, so this relies on UiLayout::Panel having put one on
  // the panel.
  panel.GetComponent<engine::Image>()->sprite = MenuLayout::Menu(deps, "list_bg");
  auto& free = panel.AddComponent<UIFreeModeControll>();
  free.prefs = deps.prefs;
  free.profile = deps.profile;

  // The list's window: clear, catching touches, so a drag between rows scrolls too.
  engine::Image& window = UiLayout::Box(panel, "songList", {0.0f, 0.0f, 0.0f, 0.0f},
                                        MenuLayout::At(960, 520), {1560.0f, 740.0f});
  auto& scroll = window.GetGameObject().AddComponent<engine::ScrollView>();
  // Rows go under this child, not under the window: the scroll view moves the child while the
  // window stays in place.
  free.songListParent = &window.GetGameObject().CreateChild("songListParent");
  scroll.content = free.songListParent;
  free.scrollView = &scroll;
  // The same constant places the rows in SongItem; if the two differed, the component's idea of
  // the list would no longer match where the rows are.
  free.rowHeight = kRowHeight;
  // The dependencies are copied because the factory runs after Build has returned, when the
  // caller's struct may be gone. The objects its pointers name must still outlive the screen.
  free.songItemPrefabs = [deps](engine::GameObject& parent, int index) -> UISongItemControll& {
    return SongItem(parent, index, deps);
  };
  scroll.SetOffset(0.0f);

  // Created after the list so it lies on top. The window spans 150 to 890 vertically, the header
  // 880 to 1080 and the footer 0 to 150, so rows leave the window behind or at the edge of a bar.
  engine::Image& header =
      MenuLayout::Picture(panel, "Header", MenuLayout::Menu(deps, "list_header"),
                          MenuLayout::At(960, 980), {1920.0f, 200.0f});
  // Catching touches keeps a press on the bar from reaching a row that has slid beneath it.
  header.raycastTarget = true;
  engine::Image& footer =
      MenuLayout::Picture(panel, "Footer", MenuLayout::Menu(deps, "list_footer"),
                          MenuLayout::At(960, 75), {1920.0f, 150.0f});
  footer.raycastTarget = true;
  free.backButton = &MenuLayout::PictureButton(panel, "backButton", MenuLayout::Menu(deps, "back"),
                                               MenuLayout::At(110, 985), {140.0f, 140.0f});
  free.backButton->onClick.AddListener([&free] { free.Back(); });
  MenuLayout::Fitted(panel, "Title", MenuLayout::Menu(deps, "title_free_white"),
                     MenuLayout::At(960, 990), {420.0f, 110.0f});
  MenuLayout::CoinBar(panel, deps, MenuLayout::At(1700, 985));
  // Added last so that it covers everything else on the panel, the bars and the back button
  // included.
  free.blackPanel = &MenuLayout::BlackCover(panel);
  return free;
}

}  // namespace game
