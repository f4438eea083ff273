// The home screen: each mode's transition and when it hands over, the blink of the kept title,
// the fades, the cover that blocks a second tap, the look restored on every showing, the side
// buttons and their analytics events.
#include "MenuFixture.h"
#include "core/Logger.h"

namespace menutest {
namespace {

using HomeTest = MenuFixture;

TEST_F(HomeTest, EachModeButtonOpensItsScreenWhenItsTransitionEnds) {
  struct Row {
    const char* button;
    engine::GameObject* game::UIControll::*panel;
    float seconds;
  };
  const Row rows[] = {
      {"storyButton", &game::UIControll::StoryModeUI, 1.4f},
      {"freeButton", &game::UIControll::FreeModeUI, 1.8f},
      {"mixButton", &game::UIControll::MixModeUI, 1.8f},
      {"pvpButton", &game::UIControll::PvPModeUI, 1.8f},
  };
  OpenMenus();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    scene.router->ActiveHomeUI(true);
    Ticks(1);
    engine::GameObject* panel = (*scene.router).*row.panel;
    // Each tween of the chain takes its first step on the frame after it is made: the
    // hand-over comes within a few frames of the mode's time, never before it.
    Tap(row.button);  // the tap's own frame
    Seconds(row.seconds - 0.04f);
    EXPECT_TRUE(Shown(scene.router->HomeUI));
    EXPECT_FALSE(Shown(panel));
    Seconds(0.1f);
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(Shown(scene.router->HomeUI));
  }
}

TEST_F(HomeTest, TheKeptTitleBlinksFourteenTimesEndingWhiteWhileTheRestFadesAndTheCoverBlocks) {
  OpenMenus();
  engine::Image& title = *home->imageText[1];  // story
  const auto white = home->spriteTextWhite[1];
  const auto black = home->spriteTextBlack[1];
  ASSERT_TRUE(white && black && white != black);
  Tap("storyButton");
  std::vector<bool> pictures;  // true for white, at each change
  auto last = title.sprite;
  for (int i = 0; i < 60; ++i) {
    Ticks(1);
    if (title.sprite != last) pictures.push_back(title.sprite == white);
    last = title.sprite;
    if (i == 5) Tap("freeButton");  // under the cover: nothing
  }
  ASSERT_EQ(pictures.size(), 14u);
  for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_EQ(pictures[i], i % 2 == 1) << i;
  EXPECT_EQ(title.sprite, white);
  for (engine::Image* image : home->imageText) {
    if (image != nullptr && image != &title) {
      EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    }
  }
  for (engine::Text* label : home->text) EXPECT_FLOAT_EQ(label->color.a, 0.0f);
  Seconds(1.0f);
  EXPECT_TRUE(Shown(scene.router->StoryModeUI));
  EXPECT_FALSE(Shown(scene.router->FreeModeUI));
}

TEST_F(HomeTest, ComingBackHomeShowsTheIdleLook) {
  OpenMenus();
  Tap("freeButton");
  Seconds(2.0f);
  ASSERT_TRUE(Shown(scene.router->FreeModeUI));
  scene.router->ActiveHomeUI(true);
  EXPECT_EQ(home->Bg->color, engine::Color::White());
  EXPECT_FALSE(Shown(home->blackPanel));
  EXPECT_EQ(home->blackPanel->GetComponent<engine::Image>()->color,
            (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
  for (engine::Image* image : home->imageText) {
    if (image != nullptr) {
      EXPECT_EQ(image->color, engine::Color::White());
    }
  }
  for (engine::Text* label : home->text) EXPECT_EQ(label->color, engine::Color::White());
}

TEST_F(HomeTest, SideButtonsOpenTheirOverlaysAtOnceAndLogTheirEvents) {
  OpenMenus();
  struct Row {
    const char* button;
    engine::GameObject* game::UIControll::*panel;
    const char* event;  // none: no event
  };
  const Row rows[] = {
      {"spinButton", &game::UIControll::SpinUI, "btn_luckyspin"},
      {"dailyRewardButton", &game::UIControll::DailyRewardUI, nullptr},
      {"shopButton", &game::UIControll::ShopUI, "btn_shop"},
      {"settingButton", &game::UIControll::SettingUI, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    Tap(row.button);
    engine::GameObject* panel = (*scene.router).*row.panel;
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(Shown(scene.router->HomeUI));
    if (row.event != nullptr) {
      EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Info, row.event), 1);
    }
    panel->SetActive(false);
  }
  Tap("pvpButton");
  Tap("pvpButton");  // under the cover
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Info, "btn_pvp_mode"), 1);
}

}  // namespace
}  // namespace menutest
