#pragma once

#include <optional>

#include "services/WindowMode.h"

namespace engine {
class SdlWindow;
}

namespace singback {

// The game's window mode on the desktop: hands each switch to the window once the window loop
// has opened it. A switch asked for before that is kept and made when the window comes.
class DesktopWindowMode : public engine::WindowMode {
 public:
  void SetFullscreen(bool on) override;
  // The window from now on; null when it closes.
  void Attach(engine::SdlWindow* window);

 private:
  engine::SdlWindow* window_ = nullptr;
  std::optional<bool> waiting_;
};

}  // namespace singback
