#pragma once

#include <filesystem>
#include <string>

#include "Chart.h"

namespace songgen {

// The chart text the game reads: song object with speed and sections, bpm and section count at
// the root.
std::string ChartToJson(const Chart& chart, const std::string& title, int bpm, double speed);

// Writes text to a file, creating its folder; throws std::runtime_error with the path on failure.
void WriteText(const std::filesystem::path& path, const std::string& text);

}  // namespace songgen
