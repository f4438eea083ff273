#pragma once

// The whole main scene headless over the built content, as the game builds it: router, profile,
// catalog, characters, match audio on the null device, the match screen with its panels, and the
// start-up scene's ad facade on the house network. Matches start the way a song item starts
// them, through the router; a chart of the test's own may stand in for every song's chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/TextAsset.h"
#include "audio/AudioEvent.h"
#include "audio/AudioSystem.h"
#include "audio/NullAudioDevice.h"
#include "catalog/LoadListSong.h"
#include "characters/GameAnimationController.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/ArrowButtonControll.h"
#include "match/UIGameplayControll.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "scenes/StartupSceneBuilder.h"
#include "screens/UIControll.h"
#include "services/AdManager.h"
#include "services/HouseAdNetwork.h"
#include "services/RecordingAppStore.h"
#include "services/StaticClass.h"
#include "ui/PointerInput.h"

namespace flowtest {

// The song these tests play: its opponent never hurts the player, so no run of misses ends a
// match by itself. And a mixed-character song.
inline constexpr const char* kSong = "Tutorial";
inline constexpr const char* kMixSong = "Mix_RelayRiot";

// A chart of one must-hit section: lane codes 0-3 are the player's notes, 4-7 the opponent's.
inline std::string Chart(const std::string& notes) {
  return R"({"song":{"speed":1,"notes":[{"mustHitSection":true,"sectionNotes":[)" + notes + "]}]}}";
}

class SceneFixture : public ::testing::Test {
 protected:
  // No device: the headless runner's, which only times the sound.
  explicit SceneFixture(std::unique_ptr<engine::AudioDevice> audioDevice = nullptr) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(3);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, std::move(audioDevice), {}});
    store = &engine.GetSystem<engine::PlayerPrefs>()->Store();
    store->SetInt("firsttime", 1);  // a later launch: the home screen, not the first song
    device = engine.GetSystem<engine::AudioSystem>()->HeadlessDevice();
    net = engine.GetSystem<engine::HouseAdNetwork>();
    net->Settings().rewardedSeconds = 5.0f;
    net->Settings().interstitialLockSeconds = 0.0f;  // the tests close ads by hand
    input = engine.GetSystem<engine::PointerInput>();
  }

  // Builds the scene; a non-empty `chart` is played in place of every song's own chart.
  void Open(const std::string& chart = {}, bool autoPlay = false) {
    game::SampleSceneSettings settings;
    settings.isAutoPlay = autoPlay;
    if (!chart.empty()) {
      settings.chart = std::make_shared<const engine::TextAsset>(engine::TextAsset{"test", chart});
    }
    settings.vibrate = [this] { ++vibrations; };
    settings.appStore = &appStore;
    engine.RegisterScene(game::SampleSceneBuilder::kSceneName, [this, settings](engine::Engine& e) {
      scene = game::SampleSceneBuilder::Build(e, settings);
    });
    engine.LoadScene(game::SampleSceneBuilder::kSceneName);
    Ticks(2);
    facade = &game::StartupSceneBuilder::AdFacade(engine);
    driver = scene.driver;
  }
  // Consent given and the first videos and interstitial loaded.
  void InitAds() {
    store->SetInt("agreeGDPR", 1);
    facade->Init();
    Seconds(1.2f);
  }

  // Starts `song` (an id of the mode's list) as its song item does; true once the clock runs.
  bool Play(const std::string& song, game::GameMode mode = game::GameMode::Normal,
            bool story = false) {
    const auto& ids = mode == game::GameMode::MixChar ? scene.catalog->listSongMixModeName
                                                      : scene.catalog->listSongName;
    const auto it = std::find(ids.begin(), ids.end(), song);
    if (it == ids.end()) return false;
    game::UIControll& router = *scene.router;
    router.currentSongIndex = static_cast<int>(it - ids.begin());
    router.CurGameMode = mode;
    router.isStoryMode = story;
    router.ActiveGamePlayUI();
    for (int i = 0; i < 1000 && !driver->isPlayGame; ++i) Ticks(1);
    return driver->isPlayGame;
  }

  void Ticks(int n) { engine.StepFrames(n, 0.02f); }
  void Seconds(float s) { Ticks(static_cast<int>(s / 0.02f + 0.5f)); }
  // Until the match clock reads `clock`, or at most 20 s.
  void Clock(float clock) {
    for (int i = 0; i < 1000 && driver->Timer() < clock; ++i) Ticks(1);
  }
  // A touch on lane button `lane`, down and up within one frame.
  void Touch(int lane) {
    const engine::Vec3 at = Button(lane).GetGameObject().Position();
    input->QueuePointerDown(0, at.xy());
    input->QueuePointerUp(0, at.xy());
    Ticks(1);
  }
  // A click on a widget: down and up where it sits.
  void Click(const engine::GameObject& widget) {
    const engine::Vec3 at = widget.Position();
    input->QueuePointerDown(0, at.xy());
    input->QueuePointerUp(0, at.xy());
    Ticks(1);
  }
  game::ArrowButtonControll& Button(int lane) const {
    return *scene.stage.buttons[static_cast<std::size_t>(lane)];
  }
  std::string Animation(game::CharacterType type) const {
    return game::GameAnimationController::Ins->GetCurrentAnimationName(type);
  }
  // What the null device heard from the source on object `source` since the journal was cleared.
  std::vector<engine::AudioEvent> Heard(const std::string& source,
                                        engine::AudioEventKind kind) const {
    std::vector<engine::AudioEvent> out;
    for (const engine::AudioEvent& e : device->Journal()) {
      if (e.source == source && e.kind == kind) out.push_back(e);
    }
    return out;
  }
  bool Shown(const engine::GameObject* object) const {
    return object != nullptr && object->ActiveInHierarchy();
  }

  engine::Engine engine;
  // Rating opens no browser here: the store notes the pages it was asked to open.
  engine::RecordingAppStore appStore{engine.Log(), game::StaticClass::kStorePage};
  engine::PreferenceStore* store = nullptr;
  engine::NullAudioDevice* device = nullptr;
  engine::HouseAdNetwork* net = nullptr;
  engine::PointerInput* input = nullptr;
  game::SampleScene scene;
  game::UIGameplayControll* driver = nullptr;
  game::AdManager* facade = nullptr;
  int vibrations = 0;
};

}  // namespace flowtest
