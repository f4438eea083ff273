/*
 * Forwards fullscreen switches to the attached window, or holds the latest one until there is a
 * window.
 */
#include "DesktopWindowMode.h"

#include "sdl_video/SdlWindow.h"

namespace singback {

void DesktopWindowMode::SetFullscreen(bool on) {
  if (window_ == nullptr) {
    waiting_ = on;
    return;
  }
  window_->SetFullscreen(on);
}

void DesktopWindowMode::Attach(engine::SdlWindow* window) {
  window_ = window;
  // A stored false is a request too; only an empty value leaves the window as it is.
  if (window_ == nullptr || !waiting_) return;
  window_->SetFullscreen(*waiting_);
  waiting_.reset();
}

}  // namespace singback
