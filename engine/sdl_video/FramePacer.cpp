/*
 * Turns a target rate into the microseconds still to wait: at 60 fps a frame lasts 16,666, so
 * 10,000 elapsed leaves 6,666.
 */
#include "sdl_video/FramePacer.h"

namespace engine {

std::int64_t FramePacer::WaitMicros(std::int64_t nowUs, int targetFps) {
  if (targetFps <= 0) return 0;
  const std::int64_t frameUs = 1'000'000 / targetFps;
  const std::int64_t elapsed = nowUs - lastStartUs_;
  return elapsed >= frameUs ? 0 : frameUs - elapsed;
}

}  // namespace engine
