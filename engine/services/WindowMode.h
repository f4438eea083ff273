#pragma once

namespace engine {

// How the platform shows the game: in a window, or over the whole screen at the desktop's
// resolution. The desktop's window does it; headless runs and tests have a recording stand-in.
class WindowMode {
 public:
  virtual ~WindowMode() = default;
  virtual void SetFullscreen(bool on) = 0;
};

}  // namespace engine
