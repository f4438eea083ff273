// The match screen drawn with the software renderer's shortcuts (vector sprites copied from their
// pictures, meshes and figures filled as runs of pixels) must look like the same frame drawn the
// plain way, every sprite from its shapes and every mesh as triangles, as other renderers draw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "audio/AudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "sdl_video/OffscreenCanvas.h"
#include "sdl_video/SdlHandles.h"
#include "sdl_video/SdlRenderer.h"
#include "sdl_video/SkeletonRenderer.h"
#include "ui/DrawListBuilder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real match screen as a player sees it a few seconds into a hard song under auto-play.
class MatchFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.Log().SetEcho(false);
    engine.Rng().Seed(3);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
    game::SampleSceneSettings settings;
    settings.isAutoPlay = true;
    settings.startMatch = game::StartMatch{"GlassCanyon", 2, game::GameMode::Normal};
    settings.drawCharacter = [](engine::GameObject& c) {
      c.AddComponent<engine::SkeletonRenderer>();
    };
    engine.RegisterScene("SampleScene", [this, settings](engine::Engine& e) {
      scene = game::SampleSceneBuilder::Build(e, settings);
    });
    engine.LoadScene("SampleScene");
    engine.Step(kFrame);
    for (int frame = 0; frame < 60 * 60 && !(scene.driver && scene.driver->isPlayGame); ++frame)
      engine.Step(kFrame);
    ASSERT_TRUE(scene.driver != nullptr && scene.driver->isPlayGame);
    engine.StepSeconds(8.0f);  // notes on their way, characters singing, the bar swung
  }

  // The largest channel difference of each pixel of two 1920 x 1080 RGBA pictures, counted: how
  // many differ clearly, and the mean difference.
  static std::pair<int, double> Compare(const std::uint8_t* a, int pitchA, const std::uint8_t* b,
                                        int pitchB) {
    int off = 0;
    long total = 0;
    for (int y = 0; y < 1080; ++y) {
      for (int x = 0; x < 1920; ++x) {
        const std::uint8_t* p = a + y * pitchA + x * 4;
        const std::uint8_t* q = b + y * pitchB + x * 4;
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(p[c] - q[c]));
        total += most;
        if (most > 32) ++off;
      }
    }
    return {off, static_cast<double>(total) / (1920.0 * 1080.0)};
  }

  engine::Engine engine;
  game::SampleScene scene;
};

TEST_F(MatchFrame, TheSoftwareShortcutsLookAsThePlainDrawing) {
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

  const auto [off, mean] = Compare(
      static_cast<const std::uint8_t*>(pictures->Surface().pixels), pictures->Surface().pitch,
      static_cast<const std::uint8_t*>(shapes->Surface().pixels), shapes->Surface().pitch);
  // Edges may move by a pixel where a picture sits on whole pixels; nothing else may differ.
  EXPECT_LT(off, 1920 * 1080 / 200) << "pixels that differ clearly";
  EXPECT_LT(mean, 1.0) << "mean channel difference";
}

// A window's accelerated renderer draws the same frame from the same draw list.
TEST_F(MatchFrame, AnAcceleratedRendererDrawsTheSameFrame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    engine::sdl::Window window(SDL_CreateWindow("match", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN));
    ASSERT_NE(window, nullptr) << SDL_GetError();
    engine::sdl::Renderer gpu(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (gpu == nullptr) GTEST_SKIP() << "no accelerated renderer here: " << SDL_GetError();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(gpu.get(), &w, &h);
    ASSERT_EQ(w, 1920);
    ASSERT_EQ(h, 1080);
    engine::SdlRenderer accelerated(*gpu, engine.Log(), SINGBACK_CONTENT_DIR);
    accelerated.DrawScene(engine);
    std::vector<std::uint8_t> shown(1920 * 1080 * 4);
    ASSERT_EQ(
        SDL_RenderReadPixels(gpu.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), 1920 * 4), 0)
        << SDL_GetError();

    auto canvas = engine::OffscreenCanvas::Create(engine.Log());
    ASSERT_NE(canvas, nullptr);
    engine::SdlRenderer software(canvas->Renderer(), engine.Log(), SINGBACK_CONTENT_DIR);
    for (int pass = 0; pass < 2; ++pass) software.DrawScene(engine);
    ASSERT_GE(software.SpritePictures().Size(), 10u);
    const auto [off, mean] =
        Compare(shown.data(), 1920 * 4, static_cast<const std::uint8_t*>(canvas->Surface().pixels),
                canvas->Surface().pitch);
    // Each rasterises edges its own way, and an accelerated renderer filters texts and images.
    EXPECT_LT(off, 1920 * 1080 / 80) << "pixels that differ clearly";
    EXPECT_LT(mean, 2.5) << "mean channel difference";
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
