#pragma once

#include <filesystem>

#include "LaunchOptions.h"
#include "scenes/GameOptions.h"

namespace engine {
class Engine;
}

namespace singback {

class DesktopWindowMode;

// The desktop around the game: finds the content and data folders, gives the engine its
// systems, hands over to the game's scenes, and runs the frames — in a window with sound, or
// headless. Every failure a player can meet ends with a line saying why and status 1.
class GamePlatform {
 public:
  // Returns the process exit status.
  static int Run(const LaunchOptions& options);

 private:
  static GameOptions ToGameOptions(const LaunchOptions& options);
  static int RunHeadless(engine::Engine& engine, const LaunchOptions& options,
                         const std::filesystem::path& contentRoot);
  static int RunWindowed(engine::Engine& engine, const LaunchOptions& options,
                         const std::filesystem::path& contentRoot,
                         const std::filesystem::path& dataFolder, DesktopWindowMode& windowMode);
};

}  // namespace singback
