// A shipped mixed-character song played whole in the main scene, headless, with auto-play.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/AudioDevice.h"
#include "characters/GameAnimationController.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/Skin.h"

namespace {

// Loads the main scene with a fixed start song and auto-play, then steps it one second at a time
// until the win sequence starts, noting which opponent skins were seen on the way.
TEST(MixCharSongTest, TripleThreatIsWonUnderAutoPlayWithEveryRivalOnStage) {
  engine::Engine engine;
  engine.Log().SetEcho(false);
  engine.Log().StartCapture();
  // A fixed seed makes the draws from the engine's generator the same in every run.
  engine.Rng().Seed(5);
  game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
  game::SampleSceneSettings settings;
  settings.isAutoPlay = true;
  settings.startMatch = game::StartMatch{"Mix_TripleThreat", 1, game::GameMode::MixChar};
  game::SampleScene scene;
  engine.RegisterScene("SampleScene", [&](engine::Engine& e) {
    scene = game::SampleSceneBuilder::Build(e, settings);
  });
  engine.LoadScene("SampleScene");
  engine.Step(1.0f / 60.0f);
  ASSERT_NE(scene.driver, nullptr);

  std::set<std::string> rivals;
  // The limit of 600 simulated seconds turns a match that never ends into a failed win check
  // instead of a hang.
  for (int second = 0; second < 600 && scene.driver->WinGameStarts() == 0; ++second) {
    engine.StepSeconds(1.0f);
    const auto* opponent = game::GameAnimationController::Ins->opponentAnim->GetSkeleton();
    // Skins count only while the match is playing, so one set up before or after it proves
    // nothing.
    if (opponent != nullptr && scene.driver->isPlayGame)
      rivals.insert(opponent->CurrentSkin().name);
  }
  EXPECT_EQ(scene.driver->WinGameStarts(), 1);
  EXPECT_EQ(scene.driver->Misses(), 0);
  EXPECT_GT(scene.driver->SumNote(), 0);
  EXPECT_EQ(rivals, (std::set<std::string>{"rival_a", "rival_b", "rival_c"}));
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, ""), 0);
}

}  // namespace
