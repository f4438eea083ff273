// The loading chain and the first launch, on the whole main scene.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assets/AssetDatabase.h"
#include "audio/AudioDevice.h"
#include "audio/AudioGamePlay.h"
#include "audio/AudioGameplayControll.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "screens/UIControll.h"
#include "screens/UILoadingControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// Drives the main scene frame by frame and judges its progress from captured log lines, the
// loading bar's fill and which panels are active. The constructor sets up the engine, the game
// systems and the preference store but loads no scene, so a test can write preferences before
// Build() runs the scene builder. Build() fills `scene`, through which the tests reach the router,
// loading screen and driver. From there a test starts a match through the router, or lets a first
// launch start one by itself, and steps the engine.
class LoadingChainTest : public testing::Test {
 protected:
  LoadingChainTest() {
    engine.Log().SetEcho(false);
    // HasCaptured and CountCaptured, which the tests use to see which step has run, search the
    // lines kept from here on.
    engine.Log().StartCapture();
    engine.Rng().Seed(5);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
    store = &engine.GetSystem<engine::PlayerPrefs>()->Store();
  }

  void Build() {
    engine.RegisterScene("SampleScene", [this](engine::Engine& e) {
      scene = game::SampleSceneBuilder::Build(e, game::SampleSceneSettings{});
    });
    engine.LoadScene("SampleScene");
    engine.StepFrames(2);  // the load is carried out at the end of the first frame
  }

  float Fill() const { return scene.loading->fill->FillAmount(); }

  // Declared first, so it is destroyed last, after the members that point into it.
  engine::Engine engine;
  engine::PreferenceStore* store = nullptr;
  game::SampleScene scene;
};

TEST_F(LoadingChainTest, EachStepRunsAfterItsTweenWithTheBarAtItsTarget) {
  // Marks a later launch, so the scene opens on home; with the key unset it would go straight into
  // a song.
  store->SetInt("firsttime", 1);
  Build();
  ASSERT_TRUE(scene.router->HomeUI->ActiveSelf());
  scene.router->ActiveGamePlayUI();
  // The value the bar held when each step ran is the previous link's target.
  const std::array<std::pair<const char*, float>, 6> steps{{{"done LoadStep1", 0.2f},
                                                            {"done LoadStep2", 0.65f},
                                                            {"done LoadStep3", 0.7f},
                                                            {"done PlayGameStep1", 0.75f},
                                                            {"done PlayGameStep2", 0.8f},
                                                            {"Start Step3", 1.0f}}};
  std::size_t next = 0;
  float seconds = 0.0f;
  // The fill is read right after the frame that logged a step, before the next tween can move the
  // bar. The 12 second cap ends the loop if the chain stalls, and the count of steps below then
  // fails.
  while (next < steps.size() && seconds < 12.0f) {
    engine.Step(1.0f / 60.0f);
    seconds += 1.0f / 60.0f;
    if (engine.Log().HasCaptured(steps[next].first)) {
      EXPECT_FLOAT_EQ(Fill(), steps[next].second) << steps[next].first;
      ++next;
    }
  }
  EXPECT_EQ(next, steps.size());
  EXPECT_NEAR(seconds, 7.0f, 0.2f);
  engine.StepFrames(2);
  EXPECT_TRUE(engine.Log().HasCaptured("done PlayGameStep3 - PlayGame"));
  EXPECT_FALSE(scene.loading->GetGameObject().ActiveSelf());
  EXPECT_TRUE(scene.driver->isPlayGame);
}

TEST_F(LoadingChainTest, AFailedStepKeepsTheBarShowsTheMessageAndLeadsBackHome) {
  store->SetInt("firsttime", 1);
  Build();
  scene.router->currentSongIndex = 999;  // no such song
  scene.router->ActiveGamePlayUI();
  // Longer than the roughly 7 seconds a whole chain takes, so a bar at 0.2 has stopped there and
  // is not still on its way.
  engine.StepSeconds(8.0f);
  EXPECT_FLOAT_EQ(Fill(), 0.2f);
  EXPECT_FALSE(engine.Log().HasCaptured("done LoadStep1"));
  EXPECT_FALSE(scene.driver->isPlayGame);
  ASSERT_TRUE(scene.errorPanel->ActiveInHierarchy());
  EXPECT_EQ(scene.loading->errorText->text, "This song could not be loaded.");
  scene.loading->errorBackButton->onClick.Invoke();
  EXPECT_TRUE(scene.router->HomeUI->ActiveSelf());
  EXPECT_FALSE(scene.router->GamePlayUI->ActiveSelf());
  EXPECT_FALSE(scene.loading->GetGameObject().ActiveSelf());
}

TEST_F(LoadingChainTest, FirstLaunchGoesStraightIntoSongZeroAndNeverShowsHome) {
  Build();
  EXPECT_TRUE(scene.router->GamePlayUI->ActiveSelf());
  EXPECT_EQ(scene.router->currentSongIndex, 0);
  bool homeSeen = scene.router->HomeUI->ActiveSelf();
  // At most 120 frames, or 2 seconds: a first launch must reach play far sooner than the 7 second
  // chain.
  for (int frame = 0; frame < 120 && !scene.driver->isPlayGame; ++frame) {
    engine.Step(1.0f / 60.0f);
    homeSeen = homeSeen || scene.router->HomeUI->ActiveSelf();
  }
  EXPECT_FALSE(homeSeen);
  EXPECT_TRUE(scene.driver->isPlayGame);
  EXPECT_TRUE(engine.Log().HasCaptured("RunHere3"));
  // The launch itself stores the key, so the next one opens on home.
  EXPECT_EQ(store->GetInt("firsttime"), 1);
  EXPECT_FALSE(scene.loading->fillBar->ActiveSelf());
}

}  // namespace

// The song's record is read and its tracks decoded during the loading steps: the tick that
// starts the music reads and decodes nothing, and a replay of the same song decodes nothing.
TEST_F(LoadingChainTest, TheTracksDecodeWhileLoadingAndTheSongStartsWithoutReadingAnything) {
  store->SetInt("firsttime", 1);
  Build();
  const auto* audio = engine.GetSystem<engine::AudioSystem>();
  game::AudioGameplayControll& control = *game::AudioGameplayControll::Ins;
  int reads = 0;
  // The init capture copies the old loader before the assignment replaces it, so `inner` calls the
  // original and not this wrapper.
  control.loadSongTracks = [inner = control.loadSongTracks, &reads](int index) {
    ++reads;
    return inner(index);
  };
  const engine::AudioSource& beat = *game::AudioGamePlay::Ins->audioBeast;
  // Up to the frame of the start step, the last of the loading chain.
  auto playToTheStart = [&] {
    // Lines are counted because the first match's line stays in the log: on the replay, `starts`
    // is 1 and the wait ends at 2.
    const int starts = engine.Log().CountCaptured("done PlayGameStep3 - PlayGame");
    for (int frame = 0; frame < 60 * 12; ++frame) {
      engine.Step(1.0f / 60.0f);
      if (engine.Log().CountCaptured("done PlayGameStep3 - PlayGame") > starts) return;
    }
    ADD_FAILURE() << "the match never started";
  };
  // Clips decoded before the match are subtracted, leaving just the song's two tracks.
  const int decodedAtHome = audio->ClipsLoaded();
  scene.router->ActiveGamePlayUI();
  playToTheStart();
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(audio->ClipsLoaded() - decodedAtHome, 2) << "both tracks decode while loading";
  EXPECT_FALSE(beat.IsPlaying());

  const int decodedAtStart = audio->ClipsLoaded();
  engine.StepSeconds(2.5f, 1.0f / 60.0f);
  ASSERT_TRUE(beat.IsPlaying()) << "the song did not start";
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(audio->ClipsLoaded(), decodedAtStart);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "not prepared"), 0);

  scene.driver->Replay();
  playToTheStart();
  engine.StepSeconds(2.5f, 1.0f / 60.0f);
  EXPECT_TRUE(beat.IsPlaying());
  // The replay reads the song's record a second time but reuses the clips already decoded.
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(audio->ClipsLoaded(), decodedAtStart) << "a replay decoded its tracks again";
}
