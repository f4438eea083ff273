// The whole main scene, built headless over the built content.
#include <gtest/gtest.h>

#include "assets/AssetDatabase.h"
#include "audio/AudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "prefs/MemoryPreferenceStore.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "screens/UIControll.h"

namespace {

class SampleSceneTest : public testing::Test {
 protected:
  SampleSceneTest() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(11);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
    store = &engine.GetSystem<engine::PlayerPrefs>()->Store();
  }

  game::SampleScene Build(game::SampleSceneSettings settings) {
    game::SampleScene scene;
    engine.RegisterScene("SampleScene", [&](engine::Engine& e) {
      scene = game::SampleSceneBuilder::Build(e, settings);
    });
    engine.LoadScene("SampleScene");
    engine.Step(1.0f / 60.0f);
    return scene;
  }

  engine::Engine engine;
  engine::PreferenceStore* store = nullptr;
};

TEST_F(SampleSceneTest, TutorialOnEasyWithAutoPlayReachesTheNotes) {
  game::SampleSceneSettings settings;
  settings.isAutoPlay = true;
  settings.startMatch = game::StartMatch{"Tutorial", 0, game::GameMode::Normal};
  const game::SampleScene scene = Build(settings);
  ASSERT_NE(scene.driver, nullptr);
  engine.StepSeconds(20.0f);
  // Missing art and profile are other parts' business; the scene's own wiring must hold.
  for (const char* part : {"UIControll", "UILoadingControll", "SampleScene"}) {
    EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, part), 0) << part;
  }
  EXPECT_TRUE(scene.driver->isPlayGame);
  EXPECT_GT(scene.driver->SumNote(), 0);
  const int score = scene.driver->Score();
  engine.StepSeconds(5.0f);
  EXPECT_GT(scene.driver->Score(), score);
}

}  // namespace
