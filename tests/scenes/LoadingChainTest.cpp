// The loading chain and the first launch, on the whole main scene.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assets/AssetDatabase.h"
#include "audio/AudioDevice.h"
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

class LoadingChainTest : public testing::Test {
 protected:
  LoadingChainTest() {
    engine.Log().SetEcho(false);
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

  engine::Engine engine;
  engine::PreferenceStore* store = nullptr;
  game::SampleScene scene;
};

TEST_F(LoadingChainTest, EachStepRunsAfterItsTweenWithTheBarAtItsTarget) {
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
  for (int frame = 0; frame < 120 && !scene.driver->isPlayGame; ++frame) {
    engine.Step(1.0f / 60.0f);
    homeSeen = homeSeen || scene.router->HomeUI->ActiveSelf();
  }
  EXPECT_FALSE(homeSeen);
  EXPECT_TRUE(scene.driver->isPlayGame);
  EXPECT_TRUE(engine.Log().HasCaptured("RunHere3"));
  EXPECT_EQ(store->GetInt("firsttime"), 1);
  EXPECT_FALSE(scene.loading->fillBar->ActiveSelf());
}

}  // namespace
