#pragma once

#include <string>
#include <vector>

#include "core/Logger.h"
#include "services/WindowMode.h"

namespace engine {

// The window mode of headless runs and tests: there is no window; it logs and remembers each
// switch it was asked for.
class RecordingWindowMode : public WindowMode {
 public:
  explicit RecordingWindowMode(Logger& log) : log_(log) {}

  void SetFullscreen(bool on) override {
    asked_.push_back(on);
    log_.Info(std::string("No window to switch: fullscreen ") + (on ? "on" : "off") + " asked");
  }
  const std::vector<bool>& Asked() const { return asked_; }

 private:
  Logger& log_;
  std::vector<bool> asked_;
};

}  // namespace engine
