// The match screen drawn with the software renderer's shortcuts (vector sprites copied from their
// pictures, meshes and figures filled as runs of pixels) must look like the same frame drawn the
// plain way, every sprite from its shapes and every mesh as triangles, as other renderers draw it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/AudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "sdl_video/OffscreenCanvas.h"
#include "sdl_video/SdlRenderer.h"
#include "sdl_video/SkeletonRenderer.h"
#include "ui/DrawListBuilder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 8; shift < 32; shift += 8) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

TEST(MatchFramePictures, TheMatchScreenLooksAsItsShapesDrawIt) {
  engine::Engine engine;
  engine.Log().SetEcho(false);
  engine.Rng().Seed(3);
  game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
  game::SampleSceneSettings settings;
  settings.isAutoPlay = true;
  settings.startMatch = game::StartMatch{"GlassCanyon", 2, game::GameMode::Normal};
  settings.drawCharacter = [](engine::GameObject& c) {
    c.AddComponent<engine::SkeletonRenderer>();
  };
  game::SampleScene scene;
  engine.RegisterScene("SampleScene", [&scene, settings](engine::Engine& e) {
    scene = game::SampleSceneBuilder::Build(e, settings);
  });
  engine.LoadScene("SampleScene");
  engine.Step(kFrame);
  for (int frame = 0; frame < 60 * 60 && !(scene.driver && scene.driver->isPlayGame); ++frame)
    engine.Step(kFrame);
  ASSERT_TRUE(scene.driver != nullptr && scene.driver->isPlayGame);
  engine.StepSeconds(8.0f);  // notes on their way, characters singing, the bar swung

  auto pictures = engine::OffscreenCanvas::Create(engine.Log());
  auto shapes = engine::OffscreenCanvas::Create(engine.Log());
  ASSERT_NE(pictures, nullptr);
  ASSERT_NE(shapes, nullptr);
  engine::SdlRenderer pictured(pictures->Renderer(), engine.Log(), SINGBACK_CONTENT_DIR);
  engine::SdlRenderer direct(shapes->Renderer(), engine.Log(), SINGBACK_CONTENT_DIR);
  direct.SetShortcuts(false);
  // The same frame twice: a sprite gets its picture the second frame it is drawn alike.
  for (int pass = 0; pass < 2; ++pass) pictured.DrawScene(engine);
  direct.DrawScene(engine);
  ASSERT_GE(pictured.SpritePictures().Size(), 10u);  // backdrop, notes, buttons, icons...
  EXPECT_EQ(direct.SpritePictures().Size(), 0u);

  int off = 0;
  long total = 0;
  for (int y = 0; y < 1080; ++y) {
    for (int x = 0; x < 1920; ++x) {
      const int d = ChannelDifference(pictures->PixelAt(x, y), shapes->PixelAt(x, y));
      total += d;
      if (d > 32) ++off;
    }
  }
  // Edges may move by a pixel where a picture sits on whole pixels; nothing else may differ.
  EXPECT_LT(off, 1920 * 1080 / 200) << "pixels that differ clearly";
  EXPECT_LT(static_cast<double>(total) / (1920.0 * 1080.0), 1.0) << "mean channel difference";
}

}  // namespace
