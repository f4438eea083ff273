// Which widget a touch reaches: blocking panels, overlap order, bubbling, several fingers.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Vec2;
using Journal = std::vector<std::string>;

// The panel covers the button in each case, so the click count shows whether the panel stopped the
// tap. Both of its switches are set every time, so no case depends on the one before.
TEST_F(UiFixture, PanelOverAButtonDecidesWhetherTheTouchGetsThrough) {
  struct Case {
    const char* what;
    bool catches;
    bool active;
    bool reachesButton;
  };
  const Case cases[] = {
      {"a panel that catches touches blocks the button", true, true, false},
      {"a panel that lets touches through does not", false, true, true},
      {"an inactive panel does not", true, false, true},
  };
  ButtonAt("Play", {960, 540});
  GameObject& panel = Widget("Panel", {960, 540}, {1920, 1080});  // later sibling: on top
  for (const auto& c : cases) {
    // Without this, a click from an earlier case would be counted again.
    clicks.clear();
    panel.GetComponent<engine::Image>()->raycastTarget = c.catches;
    panel.SetActive(c.active);
    Tap({960, 540});
    EXPECT_EQ(clicks.size(), c.reachesButton ? 1u : 0u) << c.what;
  }
}

// Under spans x 800 to 1000 and Over 850 to 1050, so 925 lies on both and 820 on Under alone.
TEST_F(UiFixture, TopmostOfOverlappingButtonsGetsTheClick) {
  ButtonAt("Under", {900, 500});
  ButtonAt("Over", {950, 500});
  Tap({925, 500});
  EXPECT_EQ(clicks, (Journal{"Over"})) << "the later sibling draws on top";
  Tap({820, 500});
  EXPECT_EQ(clicks.back(), "Under") << "where only the lower one lies, it gets the touch";

  // A canvas of a higher sorting order lies over one created later with a lower order.
  auto& top = engine.CreateObject("Popup").AddComponent<engine::Canvas>();
  // Both orders are set explicitly, and the canvas made last has the lower one, so creation order
  // alone would pick HudPause.
  top.sortingOrder = 10;
  auto& low = engine.CreateObject("Hud").AddComponent<engine::Canvas>();
  low.sortingOrder = 5;
  ButtonAt("PopupClose", {925, 500}, {200, 100}, &top.GetGameObject());
  ButtonAt("HudPause", {925, 500}, {200, 100}, &low.GetGameObject());
  Tap({925, 500});
  EXPECT_EQ(clicks.back(), "PopupClose");
}

TEST_F(UiFixture, TouchOnALabelReachesItsButtonAndHiddenOrShrunkWidgetsCatchNothing) {
  GameObject& play = ButtonAt("Play", {500, 500}).GetGameObject();
  // Built by hand instead of with Widget, so it has no Image and its Text is its only graphic. The
  // click must reach Play's button whether or not the label itself is hit.
  GameObject& label = engine.CreateObject("Label", &play);
  label.AddComponent<engine::RectTransform>().size = {200, 100};
  label.AddComponent<engine::Text>().text = "Play";
  Tap({500, 500});
  EXPECT_EQ(clicks, (Journal{"Play"}));

  // A popup growing from scale 0 over the button must not swallow the touch yet.
  GameObject& popup = Widget("Popup", {500, 500}, {1920, 1080});
  // At scale 0 the rectangle has no area, so the tap goes to Play and makes the second click. At
  // full scale the popup's image takes the tap, and having no button it adds no click, so the
  // count stays at 2.
  popup.localScale = {0, 0, 1};
  Tap({500, 500});
  EXPECT_EQ(clicks.size(), 2u);
  popup.localScale = {1, 1, 1};
  Tap({500, 500});
  EXPECT_EQ(clicks.size(), 2u);
}

// Both presses are handled in one frame and the releases in two later ones. Each probe must hear
// only its own pointer id, in the order the reports were queued.
TEST_F(UiFixture, TwoFingersOnTwoButtonsAreTrackedEachOnItsOwn) {
  Widget("Left", {200, 200}, {150, 150}).AddComponent<PointerProbe>(journal);
  Widget("Right", {600, 200}, {150, 150}).AddComponent<PointerProbe>(journal);
  input.QueuePointerDown(0, {200, 200});
  input.QueuePointerDown(1, {600, 200});
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(input.IsPointerDown(0) && input.IsPointerDown(1));
  input.QueuePointerUp(0, {200, 200});
  engine.Step(1.0f / 60.0f);
  input.QueuePointerUp(1, {600, 200});
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(journal, (Journal{"Left down 0", "Right down 1", "Left up 0", "Right up 1"}));
}

// The probe and the button share one object, so the journal shows who received the events and
// clicks shows whether they counted as a click.
TEST_F(UiFixture, UpGoesToTheDownTargetAndClicksOnlyWhenReleasedOnIt) {
  GameObject& lane = Widget("Lane", {300, 300}, {100, 100});
  lane.AddComponent<PointerProbe>(journal);
  auto& button = lane.AddComponent<engine::Button>();
  button.onClick.AddListener([this] { clicks.push_back("Lane"); });
  Widget("Other", {800, 300}, {100, 100}).AddComponent<PointerProbe>(journal);

  // Down, move and up are handled in order within a single frame. Other lies under the pointer at
  // the release, yet its probe must stay silent.
  input.QueuePointerDown(3, {300, 300});
  input.QueuePointerMove(3, {800, 300});
  input.QueuePointerUp(3, {800, 300});
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(journal, (Journal{"Lane down 3", "Lane up 3"})) << "moving off keeps the target";
  EXPECT_TRUE(clicks.empty()) << "released elsewhere: no click";

  input.QueuePointerDown(3, {300, 300});
  input.QueuePointerMove(3, {800, 300});
  // (310, 290) is inside Lane, which covers 250 to 350 on both axes, so only the place of release
  // matters and not the trip outside.
  input.QueuePointerMove(3, {310, 290});
  input.QueuePointerUp(3, {310, 290});
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(clicks, (Journal{"Lane"})) << "back on it before the release: a click";
}

// Locked is the later sibling and covers Below exactly. A tap that fell through would leave
// "Below" in clicks, so an empty list proves that it was stopped.
TEST_F(UiFixture, NonInteractableButtonDoesNotClickButStillBlocks) {
  ButtonAt("Below", {500, 500});
  auto& locked = ButtonAt("Locked", {500, 500});
  locked.interactable = false;
  Tap({500, 500});
  EXPECT_TRUE(clicks.empty());
  locked.interactable = true;
  Tap({500, 500});
  EXPECT_EQ(clicks, (Journal{"Locked"}));
}

TEST_F(UiFixture, DownTargetDestroyedBeforeTheUpHearsNothingMore) {
  GameObject& lane = Widget("Lane", {300, 300}, {100, 100});
  lane.AddComponent<PointerProbe>(journal);
  input.QueuePointerDown(0, {300, 300});
  engine.Step(1.0f / 60.0f);
  // The pointer is still held when its target goes away. The later release must write nothing to
  // the journal, yet still mark pointer 0 as up.
  engine.Destroy(lane);
  engine.Step(1.0f / 60.0f);  // deleted at the end of this frame
  input.QueuePointerUp(0, {300, 300});
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(journal, (Journal{"Lane down 0"}));
  EXPECT_FALSE(input.IsPointerDown(0));
}

// Queueing alone calls no handler. A press and release that arrive between two frames still make a
// full click once the next frame runs.
TEST_F(UiFixture, ReportsWaitForTheStartOfTheNextFrame) {
  ButtonAt("Play", {500, 500});
  input.QueuePointerDown(0, {500, 500});
  input.QueuePointerUp(0, {500, 500});
  EXPECT_TRUE(clicks.empty());
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(clicks.size(), 1u);
}

// Three events are expected: D down, F11 down, D up. The listener hears releases as well as
// presses, and the held state of D changes only when a frame handles its event.
TEST_F(UiFixture, KeysAreHeldUntilReleasedAndHeardByListeners) {
  std::vector<engine::KeyEvent> heard;
  input.onKey.AddListener([&](const engine::KeyEvent& k) { heard.push_back(k); });
  input.QueueKey({engine::KeyCode::D, true});
  input.QueueKey({engine::KeyCode::F11, true});
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(input.IsKeyHeld(engine::KeyCode::D));
  input.QueueKey({engine::KeyCode::D, false});
  engine.Step(1.0f / 60.0f);
  EXPECT_FALSE(input.IsKeyHeld(engine::KeyCode::D));
  // Stops the test here on a wrong count, since the lines below index into the vector.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[1].key, engine::KeyCode::F11);
  EXPECT_FALSE(heard[2].down);
}
