/*
 * Opens the desktop window with the renderer that suits the machine, passes its events on and
 * shows the game's frames. Open does the steps that can fail before it constructs the object, so a
 * live window has a renderer. After that PumpEvents sorts events between AppState and the pointer
 * input, and RenderFrame builds the draw list into next_, compares it with shown_ and draws and
 * presents only when they differ or a screenshot is wanted. Events that damage the screen make
 * shown_ forget its frame, which forces the next draw. Both end by matching SDL's text input to
 * the focused field.
 */
#include "sdl_video/SdlWindow.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "camera/Camera.h"
#include "core/Engine.h"
#include "sdl_video/AppState.h"
#include "sdl_video/GlRasteriser.h"
#include "sdl_video/ImagePixels.h"
#include "sdl_video/Screenshot.h"
#include "ui/DrawListBuilder.h"
#include "ui/PointerInput.h"

namespace engine {

namespace {

// Local date and time, for screenshot names the player can sort.
std::string Stamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // The fields run from year to second at fixed width, so names sort by time; the 15 characters
  // and their terminator fit easily.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Reuses the AppState the engine already has, so quit and focus reports reach the one the game
// reads.
AppState& AppStateOf(Engine& engine) {
  if (auto* app = engine.GetSystem<AppState>()) return *app;
  return engine.AddSystem<AppState>();
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(Engine& engine, const WindowSettings& settings) {
  Logger& log = engine.Log();
  PointerInput* pointers = engine.GetSystem<PointerInput>();
  // The constructor dereferences this system unchecked, so its absence has to be caught here.
  if (pointers == nullptr) {
    log.Error("The window needs the engine's pointer input");
    return nullptr;
  }
  // SDL counts these initialisations: each failure return below undoes this one, and after success
  // the destructor does.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log.Error(std::string("Cannot open a window (no display?): ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  sdl::Window window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                      flags));
  if (window == nullptr) {
    log.Error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The software renderer draws into the window's own surface. Left to itself, SDL first makes
  // a throwaway OpenGL context to decide whether to put a texture behind that surface, which
  // costs a launch a tenth of a second; the surface presents as well without. The environment
  // still has the last word.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Unless the player chose a renderer, OpenGL drawn by the processor gives way to SDL's
  // software renderer: the same frames for a fraction of the time and memory.
  const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  sdl::Renderer renderer;
  // A renderer left null by any path through this block means that the software one is created
  // further down.
  if (chosen || GlRasteriser::GraphicsDeviceFound()) {
    renderer.reset(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (renderer == nullptr) {
      log.Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    } else if (!chosen) {
      const std::string gl = GlRasteriser::NameOf(*renderer);
      // The OpenGL driver can be named only once a renderer exists, so one is made first and
      // thrown away if it proves slow.
      if (GlRasteriser::RunsOnProcessor(gl)) {
        log.Info("OpenGL here is drawn by the processor (" + gl + "): drawing in software instead");
        // SDL allows a window one renderer at a time, so this one must go before the software
        // renderer can be created.
        renderer.reset();
      }
    }
  } else {
    log.Info("No graphics device: drawing in software");
  }
  bool vsync = renderer != nullptr;  // the software renderer has none: the loop paces
  if (renderer == nullptr)
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (renderer == nullptr) {
    log.Error(std::string("Cannot draw in the window: ") + SDL_GetError());
    // The window must be destroyed while the video subsystem is still up; left to its handle, that
    // would happen after the quit.
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer.get(), &info) == 0) {
    // Asking for vsync does not guarantee it, so it counts only if the renderer reports it too.
    vsync = vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log.Info(std::string("Drawing with SDL's ") + info.name + " renderer" +
             (vsync ? " with vsync" : ""));
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(engine, AppStateOf(engine), settings,
                                                  std::move(window), std::move(renderer), vsync));
}

// Members initialise in the order the class declares them: settings_, window_ and renderer_ come
// before drawer_, which is built from the renderer and the content root.
SdlWindow::SdlWindow(Engine& engine, AppState& app, WindowSettings settings, sdl::Window window,
                     sdl::Renderer renderer, bool vsync)
    : engine_(engine),
      app_(app),
      settings_(std::move(settings)),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      drawer_(std::make_unique<SdlRenderer>(*renderer_, engine.Log(), settings_.contentRoot)),
      input_(*engine.GetSystem<PointerInput>()),
      vsync_(vsync) {
  // This also makes SDL agree with textInputOn_, which starts false; SyncTextInput acts only on
  // changes from there.
  SDL_StopTextInput();  // desktops start with it on; only a focused field wants typed text
  SetIcon();
}

// The order matters: the drawer's textures belong to the renderer, and the renderer to the window.
// The resets are explicit because members would otherwise be destroyed after this body, when the
// video subsystem has already been shut down.
SdlWindow::~SdlWindow() {
  drawer_.reset();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The icon is optional: a missing file is passed over silently, an unreadable one is logged, and
// the window opens either way.
void SdlWindow::SetIcon() {
  const std::filesystem::path file = settings_.contentRoot / "app_icon.png";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  std::string error;
  std::optional<ImagePixels> image = ImagePixels::Load(file, error);
  if (!image) {
    engine_.Log().Warning("The window icon " + file.string() + " is not drawn: " + error);
    return;
  }
  // The surface borrows the image's pixels instead of copying them, so image must outlive icon;
  // being declared first, it is destroyed last. A row is width times 4 bytes.
  sdl::Surface icon(SDL_CreateRGBSurfaceWithFormatFrom(image->Data(), image->Width(),
                                                       image->Height(), 32, image->Width() * 4,
                                                       SDL_PIXELFORMAT_RGBA32));
  if (icon != nullptr) SDL_SetWindowIcon(window_.get(), icon.get());
}

Letterbox SdlWindow::WindowLetterbox() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  return Letterbox(static_cast<float>(w), static_cast<float>(h));
}

void SdlWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
  // Done once after the whole batch, so focus that moves back and forth within it does not switch
  // text input repeatedly.
  SyncTextInput();
}

// Application and window events end here with a return; everything else, F11 and F12 included,
// breaks out of the switch and goes on to the input.
void SdlWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      app_.RequestQuit(0);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      // The key-up or finger-up may never arrive once the app is in the background, so whatever is
      // held is let go now.
      input_.ReleaseAll();
      app_.ReportFocus(false);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      app_.ReportFocus(true);
      return;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      return;
    case SDL_KEYDOWN:
      // Holding a key sends repeated key-downs; without the repeat test the window would flip
      // modes for as long as F11 is held.
      if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11) ToggleFullscreen();
      if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_F12) screenshotRequested_ = true;
      break;
    default:
      break;
  }
  input_.Handle(event, WindowLetterbox());
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  // What was on screen must be drawn again.
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SHOWN ||
      event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_RESTORED) {
    // With nothing remembered, the next RenderFrame draws even if its list is unchanged.
    shown_.Forget();
  }
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      input_.ReleaseAll();
      app_.ReportFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      // Focus gained while the window is still minimised is not reported.
      if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) == 0) app_.ReportFocus(true);
      break;
    default:
      break;
  }
}

void SdlWindow::SyncTextInput() {
  const PointerInput* pointers = engine_.GetSystem<PointerInput>();
  const bool wanted = pointers != nullptr && pointers->Focused() != nullptr;
  if (wanted == textInputOn_) return;
  textInputOn_ = wanted;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlWindow::RenderFrame() {
  DrawListBuilder::Build(engine_, next_);
  const Camera* camera = Camera::Main(engine_);
  const WorldView world = camera != nullptr ? WorldView(*camera) : WorldView();
  const Letterbox box = drawer_->OutputLetterbox();
  // A wanted screenshot forces a draw even for an unchanged frame, because the renderer's buffer
  // need not hold the picture after a present.
  if (screenshotRequested_ || !shown_.Shows(next_, world, box)) {
    drawer_->Draw(next_, world);
    // Pixels must be read back before presenting, which leaves the back buffer undefined.
    SaveRequestedScreenshot();
    SDL_RenderPresent(renderer_.get());
    // This swaps the lists: next_ now holds an older frame's items, so it must not be read as the
    // current frame after this.
    shown_.Presented(next_, world, box);
    ++framesPresented_;
  }
  input_.OpenControllers();
  // Focus may have moved to or from a text field during the frame.
  SyncTextInput();
}

void SdlWindow::SaveRequestedScreenshot() {
  if (!screenshotRequested_) return;
  // Cleared before saving, so a failed save is not tried again on every frame.
  screenshotRequested_ = false;
  std::error_code ec;
  std::filesystem::create_directories(settings_.screenshotFolder, ec);
  const std::filesystem::path file = Screenshot::FreeName(settings_.screenshotFolder, Stamp());
  if (Screenshot::Save(*renderer_, file, engine_.Log())) {
    engine_.Log().Info("Screenshot saved: " + file.string());
  }
}

bool SdlWindow::SaveScreenshot(const std::filesystem::path& file) {
  drawer_->DrawScene(engine_);
  return Screenshot::Save(*renderer_, file, engine_.Log());
}

void SdlWindow::ToggleFullscreen() {
  SetFullscreen(!IsFullscreen());
}

void SdlWindow::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine_.Log().Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
    return;
  }
  // The state is read back from the window, so the log tells what SDL did and not what was asked.
  engine_.Log().Info(IsFullscreen() ? "Window mode: fullscreen" : "Window mode: windowed");
}

bool SdlWindow::IsFullscreen() const {
  // The desktop flag contains SDL's plain fullscreen bit, so this holds for either kind of
  // fullscreen.
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace engine
