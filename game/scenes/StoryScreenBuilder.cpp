/*
 * Builds the story screen under a given canvas and fills the fields of its controller with the
 * widgets it has to change later. Static decoration is created and forgotten, while anything the
 * controller updates is stored in it by pointer. Buttons are tied to controller methods as they
 * are made, so a click goes straight to the controller. The panel stays hidden when Build returns,
 * and whoever shows it decides when the screen starts.
 */
#include "scenes/StoryScreenBuilder.h"

#include "core/GameObject.h"
#include "scenes/UiLayout.h"
#include "screens/UIStoryModeControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

using Handler = void (UIStoryModeControll::*)();

// Adds the click listener and hands the same button back, so creating, binding and storing fit in
// one expression. The listener holds the controller by reference, which works because the buttons
// sit under the controller's own panel and so share its lifetime. The method pointer is copied.
engine::Button& Bound(engine::Button& button, UIStoryModeControll& story, Handler handler) {
  button.onClick.AddListener([&story, handler] { (story.*handler)(); });
  return button;
}

}  // namespace

UIStoryModeControll& StoryScreenBuilder::Build(engine::GameObject& canvas, const MenuDeps& deps) {
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "StoryModeUI", {0.1f, 0.06f, 0.2f, 1.0f}, UiLayout::kScreenCentre);
  // Switched off before the controller is added, so it cannot run while its widget pointers are
  // still unset.
  panel.SetActive(false);
  auto& story = panel.AddComponent<UIStoryModeControll>();
  story.prefs = deps.prefs;
  story.assets = deps.assets;
  // Captures the dependencies by reference, which is enough because the lambda is used only inside
  // this call and not stored.
  const auto menu = [&deps](const char* stem) { return MenuLayout::Menu(deps, stem); };

  // Created without a picture, as is the portrait below: both depend on the song, so only their
  // places are fixed here.
  story.rapperBg = &MenuLayout::Picture(panel, "rapperBg", nullptr, {}, UiLayout::kScreenSize);
  story.backButton = &Bound(MenuLayout::PictureButton(panel, "backButton", menu("back"),
                                                      MenuLayout::At(110, 975), {140.0f, 140.0f}),
                            story, &UIStoryModeControll::Back);
  MenuLayout::Fitted(panel, "Title", menu("title_story_white"), MenuLayout::At(960, 980),
                     {420.0f, 110.0f});

  // The ring and the portrait share one centre. A 400 pixel portrait in a 540 pixel ring leaves 70
  // pixels of ring on each side.
  MenuLayout::Picture(panel, "Ring", menu("ring"), MenuLayout::At(560, 570), {540.0f, 540.0f});
  story.rapperImage = &MenuLayout::Picture(panel, "rapperImage", nullptr, MenuLayout::At(560, 570),
                                           {400.0f, 400.0f});
  engine::Image& plate = MenuLayout::Picture(panel, "NamePlate", menu("name_plate"),
                                             MenuLayout::At(560, 262), {520.0f, 100.0f});
  story.nameRapper =
      &MenuLayout::Caption(plate.GetGameObject(), "nameRapper", "", {}, {480.0f, 80.0f}, 48);

  engine::Image& card =
      MenuLayout::Picture(panel, "Card", menu("card"), MenuLayout::At(1290, 560), {820.0f, 660.0f});
  // What follows is parented to the card and placed from its pivot, so moving the card moves its
  // whole content.
  engine::GameObject& c = card.GetGameObject();
  story.nameSong =
      &MenuLayout::Caption(c, "nameSong", "", {0.0f, 240.0f, 0.0f}, {740.0f, 110.0f}, 80);
  MenuLayout::Picture(c, "Trophy", menu("trophy"), {-250.0f, 150.0f, 0.0f}, {64.0f, 64.0f});
  story.highscore = &MenuLayout::Caption(c, "highscore", "Hi-Score: 0", {10.0f, 150.0f, 0.0f},
                                         {440.0f, 70.0f}, 46, engine::TextAlignment::MiddleLeft);
  // The arrow spans -280 to -160 and the plate -150 to 150, a gap of 10 pixels; the right arrow
  // mirrors this. Widening the plate by more than 20 would make them overlap.
  story.btnDiffL = &Bound(MenuLayout::PictureButton(c, "btnDiffL", menu("arrow_l"),
                                                    {-220.0f, 20.0f, 0.0f}, {120.0f, 120.0f}),
                          story, &UIStoryModeControll::ButtonL);
  engine::Image& diff = MenuLayout::Picture(c, "Difficulty", menu("diff_plate"),
                                            {0.0f, 20.0f, 0.0f}, {300.0f, 110.0f});
  // The caption starts with entry 1 of the controller's own list, so that list must hold at least
  // two entries as soon as the component is constructed.
  story.difText = &MenuLayout::Caption(diff.GetGameObject(), "difText", story.difString[1], {},
                                       {280.0f, 90.0f}, 50);
  story.btnDiffR = &Bound(MenuLayout::PictureButton(c, "btnDiffR", menu("arrow_r"),
                                                    {220.0f, 20.0f, 0.0f}, {120.0f, 120.0f}),
                          story, &UIStoryModeControll::ButtonR);

  // The play group and the locked group below are alternatives, so they share the same spot, 185
  // pixels under the card's centre. Build hides neither of them.
  story.startObj = &c.CreateChild("startObj");
  story.startObj->localPosition = {0.0f, -185.0f, 0.0f};
  story.playButton = &Bound(MenuLayout::PictureButton(*story.startObj, "playButton",
                                                      menu("btn_start"), {}, {560.0f, 160.0f}),
                            story, &UIStoryModeControll::Play);
  // The white pictures, black pictures and title images run in parallel by index. The white one
  // must be pushed before the title is made, because the title takes entry 0 as its first picture.
  story.spriteTextWhite.push_back(menu("title_play_white"));
  story.spriteTextBlack.push_back(menu("title_play_black"));
  story.imageText.push_back(&MenuLayout::Fitted(story.playButton->GetGameObject(), "PlayTitle",
                                                story.spriteTextWhite[0], {0.0f, 6.0f, 0.0f},
                                                {320.0f, 100.0f}));

  story.NoStartObj = &c.CreateChild("NoStartObj");
  story.NoStartObj->localPosition = {0.0f, -185.0f, 0.0f};
  // The lock ends at -185 and the captions start at -160, so the texts stand clear of it.
  // Vertically the two captions span -3 to 67 and -61 to -11.
  MenuLayout::Picture(*story.NoStartObj, "Lock", menu("lock"), {-250.0f, 0.0f, 0.0f},
                      {130.0f, 142.0f});
  MenuLayout::Caption(*story.NoStartObj, "Locked", "Locked", {90.0f, 32.0f, 0.0f}, {500.0f, 70.0f},
                      58, engine::TextAlignment::MiddleLeft);
  MenuLayout::Caption(*story.NoStartObj, "Hint", "Win the song before to open it",
                      {90.0f, -36.0f, 0.0f}, {500.0f, 50.0f}, 32,
                      engine::TextAlignment::MiddleLeft);

  // The story arrows are stored as game objects rather than buttons, so the click is bound first
  // and the object taken from the result. Their x values, 95 and 1825, mirror each other across
  // the 1920 width.
  story.btnStoryL = &Bound(MenuLayout::PictureButton(panel, "btnStoryL", menu("step_l"),
                                                     MenuLayout::At(95, 560), {150.0f, 220.0f}),
                           story, &UIStoryModeControll::ButtonStoryL)
                         .GetGameObject();
  story.btnStoryR = &Bound(MenuLayout::PictureButton(panel, "btnStoryR", menu("step_r"),
                                                     MenuLayout::At(1825, 560), {150.0f, 220.0f}),
                           story, &UIStoryModeControll::ButtonStoryR)
                         .GetGameObject();
  // Created last, after all the widgets it has to cover.
  story.blackPanel = &MenuLayout::BlackCover(panel);
  return story;
}

}  // namespace game
