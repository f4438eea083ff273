/*
 * Opens a window on an engine and checks that SDL events and scene changes lead to the right
 * pictures and state. A test pushes events into SDL's queue, PumpEvents takes them from there, and
 * RenderFrame draws the frame or leaves it out. Results are read from outside: files in a folder,
 * the count of presented frames, the captured log and the engine's AppState. If no window can be
 * opened, the tests are skipped.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "sdl_video/AppState.h"
#include "sdl_video/SdlWindow.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/PointerInput.h"
#include "ui/RectTransform.h"

namespace {

// A real window on SDL's offscreen video driver: no display needed.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its video driver when video starts, so this must come before Open; the last
    // argument replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.AddSystem<engine::PointerInput>(engine);
    folder =
        std::filesystem::temp_directory_path() / ("singback-window-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would let the existence checks pass
    // without a screenshot.
    std::filesystem::remove_all(folder);
    settings.contentRoot = SINGBACK_CONTENT_DIR;
    settings.screenshotFolder = folder;
    window = engine::SdlWindow::Open(engine, settings);
    if (window == nullptr) GTEST_SKIP() << "no offscreen video driver in this SDL";
  }
  void TearDown() override {
    window.reset();
    std::filesystem::remove_all(folder);
  }
  void Push(Uint32 type, Uint8 windowEvent = 0, SDL_Keycode key = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    // SDL_Event is a union: the key shares its bytes with window event fields, so it is written
    // for key events alone.
    if (type == SDL_KEYDOWN) e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }

  engine::Engine engine;
  engine::WindowSettings settings;
  std::filesystem::path folder;
  std::unique_ptr<engine::SdlWindow> window;
};

TEST_F(WindowFixture, F12SavesAScreenshotOfTheWindowInTheFolder) {
  Push(SDL_KEYDOWN, 0, SDLK_F12);
  window->PumpEvents();
  window->RenderFrame();
  ASSERT_TRUE(std::filesystem::exists(folder));
  std::filesystem::path saved;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) saved = entry.path();
  int w = 0, h = 0, comp = 0;
  // stbi_info reads just the header for the size; with no file saved the path is empty and this
  // fails.
  ASSERT_EQ(stbi_info(saved.c_str(), &w, &h, &comp), 1) << saved;
  EXPECT_EQ(w, settings.width);
  EXPECT_EQ(h, settings.height);
  EXPECT_TRUE(engine.Log().HasCaptured("Screenshot saved: " + saved.string()));
}

// A still menu costs nothing to show; what changes, or a screen that lost its picture, is drawn.
TEST_F(WindowFixture, OnlyFramesThatLookDifferentAreDrawnAndPresented) {
  engine::GameObject& box = engine.CreateObject("Canvas");
  box.AddComponent<engine::Canvas>();
  engine::GameObject& widget = engine.CreateObject("Box", &box);
  widget.SetPosition({960, 540, 0});
  widget.AddComponent<engine::RectTransform>().size = {300, 200};
  auto& image = widget.AddComponent<engine::Image>();
  auto frames = [this](int count) {
    for (int i = 0; i < count; ++i) {
      window->PumpEvents();
      engine.Step(1.0f / 60.0f);
      window->RenderFrame();
    }
    // A running total, not the count for this call, so the expected numbers climb from 1 to 5.
    return window->FramesPresented();
  };
  EXPECT_EQ(frames(3), 1);
  image.color = {1, 0, 0, 1};
  EXPECT_EQ(frames(3), 2);
  widget.SetPosition({961, 540, 0});
  EXPECT_EQ(frames(1), 3);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED);
  // The exposed window is redrawn once though nothing in the scene changed; the second frame is
  // left out, so 3 becomes 4.
  EXPECT_EQ(frames(2), 4);
  Push(SDL_KEYDOWN, 0, SDLK_F12);  // the screenshot reads a frame drawn for it
  EXPECT_EQ(frames(1), 5);
  EXPECT_TRUE(std::filesystem::exists(folder));
}

TEST_F(WindowFixture, FocusAndClosingReachTheAppState) {
  auto* app = engine.GetSystem<engine::AppState>();
  ASSERT_NE(app, nullptr);
  std::vector<bool> heard;
  app->onFocusChanged.AddListener([&](bool f) { heard.push_back(f); });
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  Push(SDL_QUIT);
  window->PumpEvents();
  // Both focus events wait in the queue until the one PumpEvents call, which must keep their
  // order.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(app->QuitRequested());
}

}  // namespace
