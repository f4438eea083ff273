#pragma once

#include <cstdint>

namespace engine {

// Keeps the window loop at the game's target frame rate when vsync alone would run it faster
// (a 144 Hz screen, or no vsync at all). Works on a microsecond clock the caller reads, so tests
// give it times of their own. Frames that run late are not made up for: the next frame is
// measured from when the late one ended, so a stall never causes a burst of short frames.
class FramePacer {
 public:
  // How long to wait before starting the next frame, given when the last frame began and the
  // time now; 0 when `targetFps` is 0 or less (no target) or the frame already took long enough.
  std::int64_t WaitMicros(std::int64_t nowUs, int targetFps);
  // The next frame began at `nowUs`.
  void FrameStarted(std::int64_t nowUs) { lastStartUs_ = nowUs; }

 private:
  std::int64_t lastStartUs_ = 0;
};

}  // namespace engine
