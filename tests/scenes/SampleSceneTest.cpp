// The whole main scene, built headless over the built content.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <variant>

#include "assets/AssetDatabase.h"
#include "audio/AudioDevice.h"
#include "camera/Camera.h"
#include "camera/CameraFollowRig.h"
#include "characters/CamController.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "prefs/MemoryPreferenceStore.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "screens/UIControll.h"
#include "ui/DrawList.h"
#include "ui/SpriteRenderer.h"

namespace {

// Builds the main scene without a window over the built content and checks it in two ways: an
// auto-played match has to keep scoring, and the background of each song record has to fill the
// camera's view. The fixture prepares the engine's systems with a fixed random seed and captured
// logs, then Build loads the scene and runs its first frame. The background test works on that one
// scene, swapping in the sprite and camera positions of one record after another.
class SampleSceneTest : public testing::Test {
 protected:
  SampleSceneTest() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(11);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
    store = &engine.GetSystem<engine::PlayerPrefs>()->Store();
  }

  // The builder runs inside the registered callback and its result comes out through the captured
  // local, so the scene must be loaded before this returns.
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
    // Counts only errors whose text contains one of the three names; other captured errors do not
    // fail the test.
    EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, part), 0) << part;
  }
  EXPECT_TRUE(scene.driver->isPlayGame);
  EXPECT_GT(scene.driver->SumNote(), 0);
  const int score = scene.driver->Score();
  engine.StepSeconds(5.0f);
  // A running match alone is not enough: the score has to rise within these five seconds, so auto
  // play must still be hitting notes.
  EXPECT_GT(scene.driver->Score(), score);
}

}  // namespace

namespace {

// Where a world sprite is drawn: the lowest and highest corners of its picture.
std::pair<engine::Vec2, engine::Vec2> DrawnArea(const engine::SpriteRenderer& sprite) {
  // The bounds start inside out, so the first corner replaces both: corners (-3, 2) and (5, -1)
  // give low (-3, -1) and high (5, 2). A sprite that draws no quad leaves low at 1e9, which fails
  // the coverage checks instead of passing them.
  engine::DrawList list;
  sprite.Collect(list);
  engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const auto& item : list.Items()) {
    if (const auto* quad = std::get_if<engine::QuadItem>(&item.item)) {
      for (const engine::Vec2 c : quad->corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
      }
    }
  }
  return {low, high};
}

TEST_F(SampleSceneTest, EverySongsBackgroundCoversTheViewWhereverTheCameraGoes) {
  const game::SampleScene scene = Build({});
  ASSERT_NE(scene.background, nullptr);
  auto* assets = engine.GetSystem<engine::AssetDatabase>();
  game::CamController* cam = game::CamController::Ins;
  ASSERT_NE(cam, nullptr);
  int songs = 0;
  for (const auto& file : std::filesystem::directory_iterator(
           std::filesystem::path(SINGBACK_CONTENT_DIR) / "InGameSongData")) {
    const nlohmann::json record = nlohmann::json::parse(std::ifstream(file.path()));
    SCOPED_TRACE(file.path().filename().string());
    scene.background->sprite = assets->LoadSprite(record.at("BGSprite").get<std::string>());
    ASSERT_NE(scene.background->sprite, nullptr);
    const auto xyz = [&](const char* key) {
      const auto v = record.at(key);
      return engine::Vec3{v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
    };
    cam->SetTransformPlayerPos(xyz("posCamPlayer"));
    cam->SetTransformOpponentPos(xyz("posCamOpponent"));
    const auto [low, high] = DrawnArea(*scene.background);
    for (const game::CameraTarget target :
         {game::CameraTarget::player, game::CameraTarget::opponent, game::CameraTarget::middle}) {
      cam->ChangeCameraFollow(target);
      // No frame is stepped in this loop, so the camera is put on its new target directly before
      // the view is measured.
      cam->virtualCamera->SnapToTarget();
      const engine::Camera* camera = engine::Camera::Main(engine);
      // Viewport (0, 0) and (1, 1) are opposite corners of the view, so comparing these two points
      // with the drawn area covers all four edges.
      const engine::Vec3 viewLow = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
      const engine::Vec3 viewHigh = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
      EXPECT_LE(low.x, viewLow.x) << "target " << static_cast<int>(target);
      EXPECT_LE(low.y, viewLow.y) << "target " << static_cast<int>(target);
      EXPECT_GE(high.x, viewHigh.x) << "target " << static_cast<int>(target);
      EXPECT_GE(high.y, viewHigh.y) << "target " << static_cast<int>(target);
    }
    ++songs;
  }
  // Keeps the test from passing on an empty or nearly empty song folder, where the loop would
  // check little or nothing.
  EXPECT_GE(songs, 10);
}

}  // namespace
