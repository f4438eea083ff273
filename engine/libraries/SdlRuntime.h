#pragma once

namespace engine {

class Logger;

// SDL2 and SDL2_ttf, opened the first time the game needs a window, a sound device, a controller
// or a picture, instead of by the loader at start-up. A headless run that takes no screenshot
// never opens them: loading SDL pulls in some fifty more libraries (X11, Wayland, PulseAudio,
// ALSA, D-Bus, FreeType...), which took about half of a headless process's start.
//
// The game's calls to SDL go through small forwarding functions of the same names (SdlStubs.cpp)
// that look each function up once. Code that can stop cleanly calls Load first and reports a
// missing library; a forwarding function reached without it loads the libraries itself and, if
// that fails, ends the process with the reason on stderr.
class SdlRuntime {
 public:
  // Opens both libraries; false when either is missing, logged as an error naming it.
  static bool Load(Logger& log);
  static bool Loaded();

  // For the forwarding functions: the address of an SDL2 or SDL2_ttf function.
  static void* SdlFunction(const char* name);
  static void* TtfFunction(const char* name);
};

}  // namespace engine
