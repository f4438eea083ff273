#pragma once

#include <filesystem>
#include <optional>

namespace engine {

class Logger;

// Where the game's content lives. The first that names an existing folder wins:
//   1. `flag` (a command-line choice),
//   2. the environment variable SINGBACK_CONTENT_DIR,
//   3. <folder of the executable>/content (the build tree and a portable install),
//   4. <folder of the executable>/../share/singback (an install: bin/ beside share/).
// Returns nothing, with a logged error listing what was tried, when none exists.
std::optional<std::filesystem::path> FindContentRoot(
    const std::optional<std::filesystem::path>& flag, Logger& log);

// The folder of the running executable; empty when the system does not say.
std::filesystem::path ExecutableDir();

}  // namespace engine
