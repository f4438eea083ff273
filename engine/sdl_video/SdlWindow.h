#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "sdl_video/SdlHandles.h"
#include "sdl_video/SdlInput.h"
#include "sdl_video/SdlRenderer.h"
#include "sdl_video/ShownFrame.h"

namespace engine {

class AppState;
class Engine;

struct WindowSettings {
  std::string title = "Singback";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::filesystem::path contentRoot;       // fonts, images and app_icon.png
  std::filesystem::path screenshotFolder;  // where F12 saves
};

// The desktop window: a resizable window showing the canvas letterboxed, drawn with an
// accelerated renderer with vsync where there is one (SDL's software renderer otherwise).
// Events go to the engine's PointerInput (pointers, keys, text while an InputField has focus)
// and AppState (focus, minimising, closing). F11 toggles fullscreen (desktop resolution); F12
// saves a PNG of the next frame in the screenshot folder and logs its path. Both keys still
// reach the game.
class SdlWindow {
 public:
  // Nothing, with the reason logged, when there is no display or no renderer. Adds an AppState
  // to the engine when it has none. The engine must have a PointerInput and outlive the window.
  static std::unique_ptr<SdlWindow> Open(Engine& engine, const WindowSettings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Handles every waiting event.
  void PumpEvents();
  // Draws the scene, saves any screenshot asked for, and presents; a frame that would look
  // exactly like the one on screen is neither drawn nor presented (ShownFrame). Game
  // controllers open right after the first frame is shown, so that finding them does not
  // delay it.
  void RenderFrame();
  // Frames drawn and presented so far.
  int FramesPresented() const { return framesPresented_; }
  // Draws the scene and saves it before presenting; false (logged) when it failed.
  bool SaveScreenshot(const std::filesystem::path& file);

  void ToggleFullscreen();
  // Fullscreen at the desktop's resolution, or back to the window; logs the window's new state.
  void SetFullscreen(bool on);
  bool IsFullscreen() const;
  bool HasVsync() const { return vsync_; }
  SdlRenderer& Renderer() { return *drawer_; }
  // The canvas letterbox in window coordinates (the ones mouse events carry).
  Letterbox WindowLetterbox() const;
  // SDL's id of the window, which its events carry.
  Uint32 Id() const { return SDL_GetWindowID(window_.get()); }

 private:
  SdlWindow(Engine& engine, AppState& app, WindowSettings settings, sdl::Window window,
            sdl::Renderer renderer, bool vsync);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SetIcon();
  void SyncTextInput();
  void SaveRequestedScreenshot();

  Engine& engine_;
  AppState& app_;
  WindowSettings settings_;
  sdl::Window window_;
  sdl::Renderer renderer_;  // destroyed before the window
  std::unique_ptr<SdlRenderer> drawer_;
  SdlInput input_;
  bool vsync_ = false;
  bool textInputOn_ = false;
  bool screenshotRequested_ = false;
  DrawList next_;
  ShownFrame shown_;
  int framesPresented_ = 0;
};

}  // namespace engine
