/*
 * Assembles the home screen as a hidden panel and returns the component its buttons call into. The
 * panel comes first, then the sprite lists and the fixed slots of imageText, because the tile loop
 * reads those sprites and writes into those slots. Two tables, one for the mode tiles and one for
 * the side buttons, pair each button with the component field that stores it and the member
 * function it runs. The router receives only the daily notice object; everything else is reached
 * through the returned component.
 */
#include "scenes/HomeScreenBuilder.h"

#include <array>
#include <string>

#include "core/GameObject.h"
#include "scenes/UiLayout.h"
#include "screens/UIControll.h"
#include "screens/UIHomeControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

using Handler = void (UIHomeControll::*)();

void Bind(engine::Button& button, UIHomeControll& home, Handler handler) {
  // The member pointer is copied, but home is held by reference, so the component has to live as
  // long as the button can be clicked. Both sit under the same panel.
  button.onClick.AddListener([&home, handler] { (home.*handler)(); });
}

}  // namespace

UIHomeControll& HomeScreenBuilder::Build(engine::GameObject& canvas, UIControll& router,
                                         const MenuDeps& deps) {
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "HomeUI", engine::Color::White(), UiLayout::kScreenCentre);
  // Hidden before the component is added, so the half-filled screen is not shown while the rest is
  // built.
  panel.SetActive(false);
  auto& home = panel.AddComponent<UIHomeControll>();
  home.analytics = deps.analytics;
  home.prefs = deps.prefs;
  home.Bg = panel.GetComponent<engine::Image>();
  home.Bg->sprite = MenuLayout::Menu(deps, "home_bg");

  // Title pictures in the component's order: free, story, mix, PvP.
  for (const char* word : {"free", "story", "mix", "pvp"}) {
    // Both lists end up as 0 free, 1 story, 2 mix, 3 pvp. They must be filled before the tile
    // loop, which indexes spriteTextWhite without a bounds check.
    home.spriteTextWhite.push_back(MenuLayout::Menu(deps, std::string("title_") + word + "_white"));
    home.spriteTextBlack.push_back(MenuLayout::Menu(deps, std::string("title_") + word + "_black"));
  }
  // Slots 0, 1, 4 and 5 take the mode titles, 2 takes the logo and 3 stays null, so code walking
  // the list has to expect a null. Later push_backs start at 6: the tiles take 6 to 9 and the side
  // buttons 10 to 14.
  home.imageText.assign(6, nullptr);
  home.imageText[2] = &MenuLayout::Picture(panel, "Logo", MenuLayout::Menu(deps, "logo"),
                                           MenuLayout::At(960, 968), {800.0f, 200.0f});

  struct Tile {
    const char* mode;
    const char* name;
    engine::Button* UIHomeControll::*field;
    Handler handler;
    std::size_t titleIndex;  // in imageText
    // Index into the white and black title lists. It differs from titleIndex for mix (2 against 4)
    // and pvp (3 against 5).
    std::size_t spriteIndex;
  };
  const std::array<Tile, 4> tiles{{
      {"story", "storyButton", &UIHomeControll::storyButton, &UIHomeControll::StoryMode, 1, 1},
      {"free", "freeButton", &UIHomeControll::freeButton, &UIHomeControll::FreeMode, 0, 0},
      {"mix", "mixButton", &UIHomeControll::mixButton, &UIHomeControll::MixMode, 4, 2},
      {"pvp", "pvpButton", &UIHomeControll::pvpButton, &UIHomeControll::PvPMode, 5, 3},
  }};
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    // Centres fall at 430, 850, 1270 and 1690; with tiles 380 wide, the step of 420 leaves gaps of
    // 40.
    const float x = 430.0f + 420.0f * static_cast<float>(i);
    engine::Button& button = MenuLayout::PictureButton(
        panel, t.name, MenuLayout::Menu(deps, std::string("tile_") + t.mode),
        MenuLayout::At(x, 560), {380.0f, 560.0f});
    home.*t.field = &button;
    Bind(button, home, t.handler);
    home.imageText.push_back(button.GetGameObject().GetComponent<engine::Image>());
    // The title starts on its white picture, the one every blink ends on.
    home.imageText[t.titleIndex] =
        &MenuLayout::Fitted(button.GetGameObject(), "Title", home.spriteTextWhite[t.spriteIndex],
                            {0.0f, -158.0f, 0.0f}, {300.0f, 96.0f});
  }

  struct Side {
    const char* kind;
    const char* name;
    const char* caption;  // empty: none
    engine::Vec3 at;
    engine::Button* UIHomeControll::*field;
    Handler handler;
  };
  const std::array<Side, 5> sides{{
      {"spin", "spinButton", "Spin", MenuLayout::At(120, 790), &UIHomeControll::spinButton,
       &UIHomeControll::LuckySpin},
      {"gift", "dailyRewardButton", "Gift", MenuLayout::At(120, 560),
       &UIHomeControll::dailyRewardButton, &UIHomeControll::DailyGift},
      {"shop", "shopButton", "Shop", MenuLayout::At(120, 330), &UIHomeControll::shopButton,
       &UIHomeControll::SkinShop},
      {"settings", "settingButton", "", MenuLayout::At(100, 980), &UIHomeControll::settingButton,
       &UIHomeControll::Setting},
      {"rate", "rateButton", "", MenuLayout::At(250, 980), &UIHomeControll::rateButton,
       &UIHomeControll::Rate},
  }};
  for (const Side& s : sides) {
    // An empty caption marks the two top buttons, which are drawn smaller and add nothing to
    // home.text. That list therefore holds only Spin, Gift and Shop, in that order.
    const bool top = s.caption[0] == '\0';
    const engine::Vec2 size = top ? engine::Vec2{140.0f, 140.0f} : engine::Vec2{160.0f, 160.0f};
    engine::Button& button = MenuLayout::PictureButton(
        panel, s.name, MenuLayout::Menu(deps, std::string("side_") + s.kind), s.at, size);
    home.*s.field = &button;
    Bind(button, home, s.handler);
    home.imageText.push_back(button.GetGameObject().GetComponent<engine::Image>());
    if (!top) {
      home.text.push_back(&MenuLayout::Caption(button.GetGameObject(), "Caption", s.caption,
                                               {0.0f, -100.0f, 0.0f}, {220.0f, 50.0f}, 38));
    }
  }
  // Needs the loop above to have set dailyRewardButton. As a child of that button, the notice
  // moves and hides with it.
  engine::Image& notice =
      MenuLayout::Picture(home.dailyRewardButton->GetGameObject(), "DailyNoti",
                          MenuLayout::Menu(deps, "notice"), {58.0f, 58.0f, 0.0f}, {56.0f, 56.0f});
  notice.GetGameObject().SetActive(false);
  router.DailyNoti = &notice.GetGameObject();

  MenuLayout::CoinBar(panel, deps, MenuLayout::At(1700, 980));
  // Created last so that it is drawn over the rest of the panel.
  home.blackPanel = &MenuLayout::BlackCover(panel);
  return home;
}

}  // namespace game
