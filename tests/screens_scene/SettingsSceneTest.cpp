// The settings beyond the four switches in the built scene: volumes on the mixer, reduce motion,
// and the lane keys, each kept in the store and taking effect where the game plays.
#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "flow/SceneFixture.h"
#include "match/ParticleBurst.h"
#include "screens/UIHomeControll.h"
#include "settings/UISettingControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace flowtest {

namespace {

using engine::KeyCode;

class SettingsSceneTest : public SceneFixture {
 protected:
  // A device that mixes: the volume tests listen to the interface sounds.
  SettingsSceneTest()
      : SceneFixture(std::make_unique<engine::NullAudioDevice>(
            48000, engine::NullAudioDevice::Sound::Mixed)) {}
  game::UISettingControll& Settings() const {
    return *scene.router->SettingUI->GetComponent<game::UISettingControll>();
  }
  void OpenSettings() {
    scene.router->ActiveSettingUI();
    Ticks(1);
  }
  void CloseSettings() { Click(*scene.router->SettingUI->Find("settingsCloseButton")); }
  // A press and, a frame later, its release.
  void Key(KeyCode key) {
    input->QueueKey({key, true, false});
    Ticks(1);
    input->QueueKey({key, false, false});
    Ticks(1);
  }
  // Taps key cap `slot` and presses `key` for it.
  void Bind(std::size_t slot, KeyCode key) {
    Click(Settings().laneKeyButtons[slot]->GetGameObject());
    Key(key);
  }
  std::vector<std::string> Caps() const {
    std::vector<std::string> out;
    for (const engine::Text* text : Settings().laneKeyTexts) out.push_back(text->text);
    return out;
  }
  // The loudness of what the mixer rendered since the capture was cleared.
  float Energy() const {
    float sum = 0.0f;
    for (const float s : device->Captured()) sum += std::fabs(s);
    return sum;
  }
  // One interface click as the mixer renders it.
  float ClickEnergy() {
    device->ClearCaptured();
    game::AudioManager::Ins->PlayAudio("click");
    Seconds(0.3f);
    return Energy();
  }
};

TEST_F(SettingsSceneTest, EveryNewSettingIsStoredAndShownAgainAtTheNextOpening) {
  Open();
  OpenSettings();
  game::UISettingControll& settings = Settings();
  EXPECT_EQ(settings.musicVolumeText->text, "100");
  EXPECT_EQ(Caps(), (std::vector<std::string>{"D", "Left", "F", "Down", "J", "Up", "K", "Right"}));
  settings.musicVolumeSlider->SetValue(35.0f);
  settings.soundVolumeSlider->SetValue(70.0f);
  Click(*scene.router->SettingUI->Find("reduceMotionSwitch"));
  Bind(0, KeyCode::A);
  CloseSettings();
  EXPECT_EQ(store->GetInt("MUSIC_VOLUME", -1), 35);
  EXPECT_EQ(store->GetInt("SOUND_VOLUME", -1), 70);
  EXPECT_EQ(store->GetInt("REDUCE_MOTION", -1), 1);
  EXPECT_EQ(store->GetString("LANE_KEY_0_0"), "A");

  OpenSettings();
  EXPECT_FLOAT_EQ(settings.musicVolumeSlider->Value(), 35.0f);
  EXPECT_EQ(settings.musicVolumeText->text, "35");
  EXPECT_EQ(settings.soundVolumeText->text, "70");
  EXPECT_EQ(settings.reduceMotionSwitch->sprite, settings.toogleSprite[1]);
  EXPECT_EQ(Caps()[0], "A");
}

TEST_F(SettingsSceneTest, TheSoundVolumeIsTheGainTheMixerRendersTheInterfaceSoundsWith) {
  Open();
  device->StartCapture();
  store->SetInt("BGM", 0);  // the menu music silent, so only the clicks are heard
  game::AudioManager::Ins->PlayBGM("menu");
  OpenSettings();
  Settings().soundVolumeSlider->SetValue(40.0f);
  const float loud = ClickEnergy();
  Settings().soundVolumeSlider->SetValue(20.0f);
  const float half = ClickEnergy();
  Settings().soundVolumeSlider->SetValue(0.0f);
  const float none = ClickEnergy();
  ASSERT_GT(loud, 0.0f);
  EXPECT_NEAR(half / loud, 0.5f, 0.01f);
  EXPECT_EQ(none, 0.0f);
  // The music follows its own slider.
  Settings().musicVolumeSlider->SetValue(30.0f);
  EXPECT_FLOAT_EQ(game::AudioManager::Ins->audioSource[0]->Volume(), 0.3f);
  EXPECT_FLOAT_EQ(game::AudioManager::Ins->audioSource[1]->Volume(), 0.0f);
}

TEST_F(SettingsSceneTest, PressToBindSwapsAConflictEscapeCancelsAndResetRestoresTheDefaults) {
  Open();
  OpenSettings();
  Bind(0, KeyCode::J);  // lane 2's key: the two lanes trade
  EXPECT_EQ(Caps(), (std::vector<std::string>{"J", "Left", "F", "Down", "D", "Up", "K", "Right"}));
  Bind(3, KeyCode::LeftArrow);  // lane 0's second key
  EXPECT_EQ(Caps(), (std::vector<std::string>{"J", "Down", "F", "Left", "D", "Up", "K", "Right"}));

  Click(Settings().laneKeyButtons[6]->GetGameObject());
  EXPECT_EQ(Caps()[6], "...");
  Key(KeyCode::F11);  // the window's own key: still waiting
  EXPECT_EQ(Settings().WaitingSlot(), 6);
  Key(KeyCode::Escape);
  EXPECT_EQ(Settings().WaitingSlot(), -1);
  EXPECT_EQ(Caps()[6], "K");
  Key(KeyCode::B);  // nobody waits: nothing is bound
  EXPECT_EQ(store->GetString("LANE_KEY_3_0"), "");

  Click(*scene.router->SettingUI->Find("resetKeysButton"));
  EXPECT_EQ(Caps(), (std::vector<std::string>{"D", "Left", "F", "Down", "J", "Up", "K", "Right"}));
  EXPECT_EQ(store->GetString("LANE_KEY_0_0"), "D");
  EXPECT_EQ(store->GetString("LANE_KEY_1_1"), "Down");
}

TEST_F(SettingsSceneTest, AReboundKeyPlaysItsLaneAndTheOldKeyNoLonger) {
  Open(Chart("[1000,0,0],[1600,1,0],[6000,2,0]"));
  OpenSettings();
  Bind(0, KeyCode::A);
  CloseSettings();
  ASSERT_TRUE(Play(kSong));
  Clock(1.0f);
  Key(KeyCode::A);
  EXPECT_GT(driver->Score(), 0);
  const int score = driver->Score();
  Key(KeyCode::D);  // free now: not even a miss on an empty lane
  EXPECT_EQ(driver->Score(), score);
  EXPECT_EQ(driver->Misses(), 0);
  Clock(1.6f);
  Key(KeyCode::F);  // the other lanes keep their keys
  EXPECT_GT(driver->Score(), score);
  EXPECT_EQ(driver->Misses(), 0);
}

TEST_F(SettingsSceneTest, ReduceMotionLeavesOutTheHitFlash) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full motion");
    Open(Chart("[1000,0,0],[6000,2,0]"));
    store->SetInt("REDUCE_MOTION", reduced ? 1 : 0);
    ASSERT_TRUE(Play(kSong));
    Clock(1.0f);
    const game::ParticleBurst& burst = *Button(0).par;
    Key(KeyCode::D);
    EXPECT_GT(driver->Score(), 0);
    EXPECT_EQ(burst.PlayCount(), 1);
    EXPECT_EQ(burst.flash->color.a > 0.0f, !reduced);
  }
}

TEST_F(SettingsSceneTest, ReduceMotionKeepsTheHomeBackgroundStillAndTheTransitionsTime) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full motion");
    Open();
    store->SetInt("REDUCE_MOTION", reduced ? 1 : 0);
    const game::UIHomeControll& home = *scene.router->HomeUI->GetComponent<game::UIHomeControll>();
    const engine::Color still = home.Bg->color;
    Click(*scene.router->HomeUI->Find("storyButton"));
    bool flashed = false;
    int frames = 0;
    for (; frames < 200 && !Shown(scene.router->StoryModeUI); ++frames) {
      Ticks(1);
      flashed |= !(home.Bg->color == still);
    }
    EXPECT_EQ(flashed, !reduced);
    EXPECT_NEAR(frames * 0.02f, 1.4f, 0.05f);  // the story tile's transition either way
  }
}

}  // namespace

}  // namespace flowtest
