// Preloaded into the game by measure_startup.py: prints, on the first SDL_RenderPresent, how
// long after the launcher's clock reading (PROBE_T0_MS, CLOCK_MONOTONIC milliseconds) the
// first frame reached the screen. Works on any build, so a baseline is measured the same way.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(void* renderer) {
  using Present = void (*)(void*);
  static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool reported = false;
  if (real != nullptr) real(renderer);
  if (reported) return;
  reported = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* start = std::getenv("PROBE_T0_MS");
  const double ms = now.tv_sec * 1e3 + now.tv_nsec / 1e6 - (start ? std::atof(start) : 0.0);
  std::fprintf(stderr, "launch-probe: first frame presented after %.1f ms\n", ms);
}
