// The settings panel: first-install defaults, the looks it shows, and what each switch changes.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "prefs/PreferenceStore.h"
#include "scenes/SettingsPanelBuilder.h"
#include "services/RecordingWindowMode.h"
#include "settings/UISettingControll.h"
#include "ui/Button.h"
#include "ui/Image.h"

using game::UISettingControll;

namespace {

// Every check compares two sides, the number in the store and the colour on the panel, because a
// switch has to change both together.
class UISettingControllTest : public SettingsFixture {
 protected:
  // The panel keeps a pointer to window. Members are constructed before this body runs, so the
  // object is ready when its address is passed.
  UISettingControllTest() {
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    panel = &game::SettingsPanelBuilder::Build(canvas, store, nullptr, &window);
    object = &panel->GetGameObject();
  }

  void Open() {
    object->SetActive(true);
    engine.StepFrames(1);
  }

  // The four switches' looks, true for on, read from their colours.
  std::array<bool, 4> Looks() const {
    std::array<bool, 4> out{};
    const std::array<engine::Image*, 4> images{panel->BGM, panel->SE, panel->VIB, panel->OPPN};
    for (std::size_t i = 0; i < images.size(); ++i) {
      out[i] = images[i]->color == panel->toogleColor[1];
    }
    return out;
  }

  // Expects an object of this name with a Button on it; a wrong name dereferences null instead of
  // failing an assertion.
  engine::Button& ButtonOf(const char* name) const {
    return *object->Find(name)->GetComponent<engine::Button>();
  }

  engine::RecordingWindowMode window{engine.Log()};
  UISettingControll* panel = nullptr;
  engine::GameObject* object = nullptr;
};

TEST_F(UISettingControllTest, FirstOpeningWritesTheDefaultsAndShowsThem) {
  EXPECT_FALSE(store->HasKey("first"));
  Open();
  for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
           {"first", 1}, {"BGM", 1}, {"SE", 1}, {"VIB", 0}, {"OPPN", 1}}) {
    // The fallback of -1 is none of the expected values, so a key that was not written fails here.
    // This matters for VIB, whose default is 0.
    EXPECT_EQ(store->GetInt(key, -1), value) << key;
  }
  EXPECT_EQ(Looks(), (std::array<bool, 4>{true, true, false, true}));
}

TEST_F(UISettingControllTest, EveryOpeningShowsTheStoreAsItIsThen) {
  // Marks the defaults as already written, so opening the panel does not replace the values each
  // row puts in the store.
  store->SetInt("first", 1);
  const struct {
    std::array<int, 4> stored;  // BGM, SE, VIB, OPPN
    std::array<bool, 4> looks;
  } cases[] = {
      {{0, 0, 0, 0}, {false, false, false, false}},
      {{1, 1, 1, 1}, {true, true, true, true}},
      {{5, 0, -1, 0}, {true, false, true, false}},
  };
  for (const auto& c : cases) {
    const std::array<const char*, 4> keys{"BGM", "SE", "VIB", "OPPN"};
    for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], c.stored[i]);
    Open();
    EXPECT_EQ(Looks(), c.looks) << c.stored[0] << c.stored[1] << c.stored[2] << c.stored[3];
    // Written once per install: a later opening leaves the values alone.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->GetInt(keys[i], 9), c.stored[i]);
    // Hides the panel so that the Open of the next row is a new showing that reads the store
    // again.
    object->SetActive(false);
  }
}

TEST_F(UISettingControllTest, EachSwitchFlipsItsOwnKeyAndLook) {
  Open();
  const struct {
    const char* button;
    const char* key;
    std::size_t look;
  } cases[] = {{"BGM", "BGM", 0}, {"SE", "SE", 1}, {"VIB", "VIB", 2}, {"OPPN", "OPPN", 3}};
  for (const auto& c : cases) {
    // An odd stored value counts as on and turns off on the tap; the next tap turns it on.
    for (const int start : {1, 0, 7}) {
      store->SetInt(c.key, start);
      ButtonOf(c.button).onClick.Invoke();
      // A tap leads to 0 or 1 only, whatever was there: 1 and 7 both become 0, and 0 becomes 1.
      const int expected = start != 0 ? 0 : 1;
      EXPECT_EQ(store->GetInt(c.key, -1), expected) << c.key << " from " << start;
      EXPECT_EQ(Looks()[c.look], expected == 1) << c.key << " from " << start;
    }
  }
  EXPECT_EQ(store->GetInt("first", 0), 1);
}

TEST_F(UISettingControllTest, FullscreenSwitchStoresTheChoiceAndSwitchesTheWindowAtOnce) {
  store->SetInt("first", 1);
  Open();
  // A reference to the live image, so each check below sees the colour after the latest tap.
  const engine::Image& look = *panel->fullscreenSwitch;
  EXPECT_EQ(look.color, panel->toogleColor[0]) << "a window until the player chooses";
  ButtonOf("fullscreenSwitch").onClick.Invoke();
  EXPECT_EQ(store->GetInt("FULLSCREEN", -1), 1);
  EXPECT_EQ(look.color, panel->toogleColor[1]);
  ButtonOf("fullscreenSwitch").onClick.Invoke();
  EXPECT_EQ(store->GetInt("FULLSCREEN", -1), 0);
  // Asked lists the requests in order, so this also shows that opening the panel sent none.
  EXPECT_EQ(window.Asked(), (std::vector<bool>{true, false}));

  // A later showing takes the look from the store; only a tap switches the window.
  object->SetActive(false);
  store->SetInt("FULLSCREEN", 1);
  Open();
  EXPECT_EQ(look.color, panel->toogleColor[1]);
  // Still the two requests from the taps: the stored 1 changed the colour and nothing else.
  EXPECT_EQ(window.Asked().size(), 2u);
}

TEST_F(UISettingControllTest, MusicSwitchMutesAtOnceAndRestartsTheMenuMusic) {
  Open();
  manager->PlayBGM("menu");
  // Moves the track away from its beginning, so that a time of 0 at the end can only come from a
  // restart.
  engine.StepSeconds(1.0f, 0.01f);
  ButtonOf("BGM").onClick.Invoke();
  EXPECT_EQ(store->GetInt("BGM", -1), 0);
  EXPECT_TRUE(Music().Mute());

  engine.StepSeconds(1.0f, 0.01f);
  ButtonOf("BGM").onClick.Invoke();
  EXPECT_FALSE(Music().Mute());
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().Clip()->Name(), "menu1");
  // The music starts over instead of merely becoming audible: an unmuted track that had kept
  // running would be about two seconds in.
  EXPECT_FLOAT_EQ(Music().Time(), 0.0f);
}

TEST_F(UISettingControllTest, SoundSwitchClicksOnlyWhenTheSoundsAreOn) {
  Open();
  // Drops what opening the panel put in the journal, so that only the tap's events are compared.
  device->ClearJournal();
  ButtonOf("SE").onClick.Invoke();  // off: this tap is silent
  // The full list is compared, so a click sounded before the mute would fail the test as well.
  EXPECT_EQ(EventsOf("ui"), (std::vector<std::string>{"mute "}));
  device->ClearJournal();
  ButtonOf("SE").onClick.Invoke();  // on again: one click
  const auto events = EventsOf("ui");
  // Counts the clicks instead of comparing the list, because turning the sounds on may journal
  // other events too.
  EXPECT_EQ(std::count(events.begin(), events.end(), "oneshot click"), 1);
}

TEST_F(UISettingControllTest, CloseClicksAndHidesThePanel) {
  Open();
  device->ClearJournal();
  ButtonOf("settingsCloseButton").onClick.Invoke();
  EXPECT_FALSE(object->ActiveSelf());
  // The click must still reach the device although the same tap hides the panel.
  EXPECT_EQ(EventsOf("ui"), (std::vector<std::string>{"oneshot click"}));
}

}  // namespace
