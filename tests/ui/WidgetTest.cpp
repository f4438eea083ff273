// Widget state: listener lists, slider range, text field editing and focus, native size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "ui/Event.h"
#include "ui/InputField.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Journal = std::vector<std::string>;

// Covers changing the list during a call. In the first call the first listener removes itself and
// the second adds a third, which must wait for the next call: "once 1", "steady 1", then "steady
// 2", "added 2".
TEST(Event, ListenersMayRemoveOrAddListenersWhileBeingCalled) {
  engine::Event<int> event;
  Journal j;
  // Declared before the listener because the lambda captures it by reference; it gets its real
  // value when AddListener returns, before the first Invoke.
  std::size_t once = 0;
  once = event.AddListener([&](int v) {
    j.push_back("once " + std::to_string(v));
    event.RemoveListener(once);
  });
  event.AddListener([&](int v) {
    j.push_back("steady " + std::to_string(v));
    // Limited to the first value, or each further call would add one more listener.
    if (v == 1) event.AddListener([&](int w) { j.push_back("added " + std::to_string(w)); });
  });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(j, (Journal{"once 1", "steady 1", "steady 2", "added 2"}));

  // Registered last, so the two older listeners still hear 3 before the list is emptied, and
  // nobody hears 4.
  event.AddListener([&](int) { event.RemoveAllListeners(); });
  j.clear();
  event.Invoke(3);  // clearing everything mid-call finishes this call safely
  event.Invoke(4);
  EXPECT_EQ(j, (Journal{"steady 3", "added 3"}));
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(UiFixture, SliderKeepsItsValueInRangeAndReportsOnlyChanges) {
  auto& slider = Widget("Health", {960, 1000}, {400, 40}).AddComponent<engine::Slider>();
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  slider.SetRange(0, 100);
  struct Case {
    float set;
    float expected;
  };
  // The order matters, because a report depends on the value left by the case before: 50, 100, 0,
  // then NaN which also gives 0, then 100. That makes five sets but four reports. NaN needs its
  // own handling, since comparisons with it are false and a plain clamp may let it through.
  const Case cases[] = {{50, 50},
                        {150, 100},
                        {-3, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0},
                        {std::numeric_limits<float>::infinity(), 100}};
  for (const auto& c : cases) {
    slider.SetValue(c.set);
    EXPECT_EQ(slider.Value(), c.expected) << c.set;
  }
  EXPECT_EQ(heard, (std::vector<float>{50, 100, 0, 100})) << "NaN to 0 at 0 is no change";

  // The ends are put in order as 20 and 80, so the value 100 left by the last case drops to 80.
  // Then 50 lies (50 - 20) / 60 = 0.5 along.
  slider.SetRange(80, 20);  // ends in the wrong order
  EXPECT_EQ(slider.MinValue(), 20);
  EXPECT_EQ(slider.Value(), 80) << "narrowing the range clamps the value";
  slider.SetValue(50);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
}

TEST_F(UiFixture, DraggingASliderFollowsThePointerAlongItsLength) {
  auto& slider = Widget("Volume", {960, 540}, {400, 40}).AddComponent<engine::Slider>();
  slider.SetRange(0, 1);
  input.QueuePointerDown(0, {860, 540});  // a quarter along
  engine.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  // Off the slider in both directions: the drag still belongs to it, y is ignored and the value
  // stops at the end of the range.
  input.QueuePointerMove(0, {2000, 900});  // far past the end
  engine.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  // Switched off in the middle of a drag. The next move would give 0.5, so a value still at 1
  // shows that it was ignored.
  slider.interactable = false;
  input.QueuePointerMove(0, {960, 540});
  engine.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

// Adds one text field and records its finished edits, along with the number of key events that get
// past it to the general listeners.
class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest()
      : field(Widget("Name", {960, 540}, {600, 80}).AddComponent<engine::InputField>()) {
    field.characterLimit = 5;
    field.onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    input.onKey.AddListener([this](const engine::KeyEvent&) { keysOutside++; });
  }
  // Text goes to whichever field has the focus when the frame runs, so a test must tap the field
  // first.
  void Type(const std::string& text) {
    input.QueueText(text);
    engine.Step(1.0f / 60.0f);
  }
  // Press and release arrive in one frame, so a key that is not kept by the field adds 2 to
  // keysOutside.
  void Key(engine::KeyCode key) {
    input.QueueKey({key, true});
    input.QueueKey({key, false});
    engine.Step(1.0f / 60.0f);
  }
  engine::InputField& field;
  Journal ended;
  int keysOutside = 0;
};

// The limit of 5 counts characters and not bytes: after the first three only "Mi" of "Minh" fits.
// Three backspaces then take i, M and t.
TEST_F(InputFieldTest, TypingNeedsFocusAndKeepsToTheCharacterLimit) {
  Type("ignored");
  EXPECT_EQ(field.GetText(), "");
  Tap({960, 540});
  EXPECT_TRUE(field.IsFocused());
  Type("Đạt\n");  // three characters in six bytes; the line break is dropped
  Type("Minh");
  EXPECT_EQ(field.GetText(), "ĐạtMi");
  Key(engine::KeyCode::Backspace);
  Key(engine::KeyCode::Backspace);
  Key(engine::KeyCode::Backspace);
  EXPECT_EQ(field.GetText(), "Đạ") << "backspace removes whole characters";
  EXPECT_EQ(keysOutside, 0) << "a focused field keeps the keys to itself";
  // The press ends the edit and drops the focus, so its release arrives with no field focused and
  // must still not be counted outside.
  Key(engine::KeyCode::Return);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended, (Journal{"Đạ"}));
  Key(engine::KeyCode::D);
  EXPECT_EQ(keysOutside, 2) << "down and up of D; the release of Return stayed with the field";
}

// The field covers x 660 to 1260 and y 500 to 580, so (100, 100) misses it.
TEST_F(InputFieldTest, TouchElsewhereOrHidingTheFieldEndsTheEdit) {
  Tap({960, 540});
  Type("Ann");
  Tap({100, 100});
  EXPECT_EQ(ended, (Journal{"Ann"}));
  EXPECT_EQ(input.Focused(), nullptr);

  Tap({960, 540});
  // Ends the edit at once, with no frame in between, and reports the same text a second time. The
  // later "x" then finds no focused field.
  field.GetGameObject().SetActive(false);
  EXPECT_EQ(ended, (Journal{"Ann", "Ann"}));
  EXPECT_EQ(input.Focused(), nullptr);
  Type("x");
  EXPECT_EQ(field.GetText(), "Ann");
}

TEST_F(UiFixture, SetNativeSizeTakesTheSpritesPixels) {
  auto& image = *Widget("Icon", {0, 0}, {10, 10}).GetComponent<engine::Image>();
  image.SetNativeSize();  // no sprite: unchanged
  EXPECT_EQ(image.Rect()->size, (engine::Vec2{10, 10}));
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->nativeSize = {128, 64};
  image.sprite = sprite;
  image.SetNativeSize();
  EXPECT_EQ(image.Rect()->size, (engine::Vec2{128, 64}));
  // An amount above 1 is held at 1.
  image.SetFillAmount(1.7f);
  EXPECT_EQ(image.FillAmount(), 1.0f);
}
