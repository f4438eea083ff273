#pragma once

#include <cstddef>

namespace engine {
class Engine;
}

namespace singback {

// Ties the desktop's app events to the game: losing focus pauses a running match (the player
// has looked away), tells every component the app is paused (the ad back end stops a video's
// countdown) and tells the display-ad service. (Escape belongs to the match screen's own
// keys.) Listens from
// construction to destruction; the engine must outlive it.
class DesktopHooks {
 public:
  explicit DesktopHooks(engine::Engine& engine);
  ~DesktopHooks();
  DesktopHooks(const DesktopHooks&) = delete;
  DesktopHooks& operator=(const DesktopHooks&) = delete;

  // Pauses the match if one is being played; nothing otherwise.
  static void PauseRunningMatch();

 private:
  engine::Engine& engine_;
  std::size_t focusListener_ = 0;
};

}  // namespace singback
