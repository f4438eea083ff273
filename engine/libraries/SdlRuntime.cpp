#include "libraries/SdlRuntime.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Logger.h"
#include "libraries/SharedLibrary.h"

namespace engine {

namespace {

// One per process, like the dynamic loader's own table of what is open.
SharedLibrary& Sdl() {
  static SharedLibrary library("libSDL2-2.0.so.0");
  return library;
}
SharedLibrary& Ttf() {
  static SharedLibrary library("libSDL2_ttf-2.0.so.0");
  return library;
}

void* Required(SharedLibrary& library, const char* name) {
  std::string error;
  void* address = library.Symbol(name, error);
  if (address == nullptr) {
    std::fprintf(stderr,
                 "Singback cannot call %s (%s); it needs SDL2 2.0.18 and SDL2_ttf 2.20 or later\n",
                 name, error.c_str());
    // An older library than the game was built for: a plain stop with the reason, not a crash.
    std::_Exit(1);
  }
  return address;
}

}  // namespace

bool SdlRuntime::Load(Logger& log) {
  for (SharedLibrary* library : {&Sdl(), &Ttf()}) {
    std::string error;
    if (!library->Open(error)) {
      log.Error("Cannot load " + library->Soname() + " (" + error +
                "): the game needs SDL2 and SDL2_ttf for its window, sound and pictures");
      return false;
    }
  }
  return true;
}

bool SdlRuntime::Loaded() {
  return Sdl().IsOpen();
}

void* SdlRuntime::SdlFunction(const char* name) {
  return Required(Sdl(), name);
}

void* SdlRuntime::TtfFunction(const char* name) {
  return Required(Ttf(), name);
}

}  // namespace engine
