#pragma once

namespace engine {
class Engine;
}

namespace singback {

// Tells the display-ad service that the app came to the foreground or went to the background.
// Kept apart from the window's app state: the engine has two things of that name, the window's
// system and the ad service's notification, and one file can hold only one of them.
class DisplayAdsFocus {
 public:
  static void Report(engine::Engine& engine, bool foreground);
};

}  // namespace singback
