// Menu music, interface sounds and vibration under the player's switches and the remote menu
// track index.
#include <string>

#include "MatchAudioFixture.h"
#include "audio/AudioManager.h"
#include "audio/GamepadRumble.h"
#include "services/RemoteConfigManager.h"

using game::AudioManager;

namespace {

class AudioManagerTest : public MatchAudioFixture {
 protected:
  AudioManagerTest() {
    engine::GameObject& root = engine.CreateObject("AudioManager");
    manager = &root.AddComponent<AudioManager>();
    // The order matters: entry 0 plays the music and entry 1 the interface sounds, as the two
    // accessors below assume.
    manager->audioSource = {&root.CreateChild("music").AddComponent<engine::AudioSource>(),
                            &root.CreateChild("ui").AddComponent<engine::AudioSource>()};
    // The remote index counts into this list, so 0 is the game over music and 1 the default menu
    // clip. Reordering it changes what the index test expects.
    manager->clipBG = {Clip("gameover", 5.0f), Clip("menu1", 5.0f), Clip("menu2", 5.0f)};
    for (const char* name : {"confirm", "click", "win", "lose", "gameoverend"}) {
      manager->clip.push_back(Clip(name, 0.5f));
    }
    remote = &engine.CreateObject("RemoteConfigManager").AddComponent<game::RemoteConfigManager>();
    engine.StepFrames(1);  // the remote configuration becomes reachable when it starts
  }

  engine::AudioSource& Music() const { return *manager->audioSource[0]; }
  engine::AudioSource& Interface() const { return *manager->audioSource[1]; }

  AudioManager* manager = nullptr;
  game::RemoteConfigManager* remote = nullptr;
};

TEST_F(AudioManagerTest, MusicOffMutesWithoutTouchingTheClipAndOnRestartsTheMenuClip) {
  manager->PlayBGM("gameover");
  Run(1.0f);
  store->SetInt("BGM", 0);
  // With music off, the request for the menu clip goes no further than the mute. The game over
  // clip plays on unheard, and the remote index is not even logged.
  manager->PlayBGM("menu");
  EXPECT_TRUE(Music().Mute());
  EXPECT_EQ(Music().Clip()->Name(), "gameover");
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_FALSE(engine.Log().HasCaptured("remote bg sound = 1"));

  Run(1.0f);
  store->SetInt("BGM", 1);
  manager->PlayBGM("menu");
  EXPECT_FALSE(Music().Mute());
  EXPECT_EQ(Music().Clip()->Name(), "menu1");
  EXPECT_TRUE(Music().Loop());
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_FLOAT_EQ(Music().Time(), 0.0f);

  // The same clip again also starts over.
  Run(1.0f);
  manager->PlayBGM("menu");
  EXPECT_FLOAT_EQ(Music().Time(), 0.0f);
}

TEST_F(AudioManagerTest, DirectMuteByAMatchStartIsLiftedByTheNextMusic) {
  manager->PlayBGM("menu");
  // The mute is set on the source itself while the music switch keeps its default, on. The next
  // music request must apply the switch again and not trust the mute it finds.
  Music().SetMute(true);
  manager->PlayBGM("gameover");
  EXPECT_FALSE(Music().Mute());
  EXPECT_EQ(Music().Clip()->Name(), "gameover");
}

TEST_F(AudioManagerTest, RemoteMenuIndexOutsideTheListFallsBackToTheDefault) {
  const struct {
    int index;
    const char* clip;
  } cases[] = {{-1, "menu1"}, {0, "gameover"}, {1, "menu1"}, {2, "menu2"}, {3, "menu1"}};
  for (const auto& c : cases) {
    remote->bgSoundIndex = c.index;
    manager->PlayBGM("menu");
    EXPECT_EQ(Music().Clip()->Name(), c.clip) << c.index;
    EXPECT_TRUE(engine.Log().HasCaptured("remote bg sound = " + std::to_string(c.index)));
  }
}

TEST_F(AudioManagerTest, SoundsOffSilencesInterfaceSoundsUntilSwitchedBackOn) {
  store->SetInt("SE", 0);
  manager->PlayAudio("click");
  EXPECT_TRUE(Interface().Mute());
  // The text ends in a space because a mute event has no clip name to follow its kind. No one-shot
  // is sent at all while sounds are off.
  EXPECT_EQ(EventsOf("ui"), (std::vector<std::string>{"mute "}));

  store->SetInt("SE", 1);
  manager->PlayAudio("click");
  manager->PlayAudio("win");  // overlaps the click
  EXPECT_FALSE(Interface().Mute());
  EXPECT_EQ(EventsOf("ui"),
            (std::vector<std::string>{"mute ", "unmute ", "oneshot click", "oneshot win"}));
}

TEST_F(AudioManagerTest, EveryInterfaceSoundHasItsClip) {
  for (const char* name : {"confirm", "click", "win", "lose", "gameoverend"}) {
    // Clearing the journal on each pass lets the comparison demand exactly one event for each
    // name.
    device->ClearJournal();
    manager->PlayAudio(name);
    EXPECT_EQ(EventsOf("ui"), (std::vector<std::string>{"oneshot " + std::string(name)}));
  }
}

TEST_F(AudioManagerTest, UnknownNamesAreLoggedAndPlayNothing) {
  manager->PlayAudio("boom");
  manager->PlayBGM("boss");
  EXPECT_EQ(Errors("clip is null"), 2);
  // Other kinds, such as a mute change, are allowed here; what must not appear is a sound being
  // started.
  for (const auto& e : device->Journal()) {
    EXPECT_NE(e.kind, engine::AudioEventKind::OneShot);
    EXPECT_NE(e.kind, engine::AudioEventKind::Play);
  }
}

TEST_F(AudioManagerTest, VibratesOnlyWhenSwitchedOn) {
  int pulses = 0;
  manager->vibrate = [&pulses] { ++pulses; };
  manager->Vibrate();  // off by default
  // Only the value 1 switches vibration on, so 2 counts as off just like a key that was never set.
  store->SetInt("VIB", 2);
  manager->Vibrate();
  EXPECT_EQ(pulses, 0);
  store->SetInt("VIB", 1);
  manager->Vibrate();
  EXPECT_EQ(pulses, 1);

  manager->vibrate = nullptr;  // headless: logged instead
  manager->Vibrate();
  EXPECT_EQ(engine.Log().CountCaptured("vibrate"), 1);

  // The desktop rumble with no controller attached falls back to the same line.
  game::GamepadRumble rumble(engine.Log());
  // The callback holds a reference to the local rumble, so it must not be called once this test
  // body has ended.
  manager->vibrate = [&rumble] { rumble.Pulse(); };
  manager->Vibrate();
  // The log capture runs on through the test: one line came from the empty callback and the second
  // from the rumble.
  EXPECT_EQ(engine.Log().CountCaptured("vibrate"), 2);
}

}  // namespace
