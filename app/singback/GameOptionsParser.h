#pragma once

#include <optional>

#include "LaunchOptions.h"

namespace singback {

// Reads the command line into `options`. Returns the status to exit with at once: 0 after
// --help, 2 (with the reason on stderr) for an unknown flag or a bad value; nothing when the
// game should run.
std::optional<int> ParseGameOptions(int argc, const char* const* argv, LaunchOptions& options);

}  // namespace singback
