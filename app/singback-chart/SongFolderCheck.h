#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace chart_tool {

// `singback-chart check FOLDER`: reads a player's song folder exactly as the game does and
// prints every problem ("FOLDER/file: json.path: reason") on standard output, or one summary
// line when the song is sound. Returns the exit status: 0 sound, 1 any problem.
//
// The opponent and the id are checked against the game's content, found as the game finds it
// (`contentDir`, SINGBACK_CONTENT_DIR, beside the tool or its install); without content those
// two checks are skipped, with a note on standard error.
int CheckSongFolder(const std::filesystem::path& folder,
                    const std::optional<std::filesystem::path>& contentDir);

}  // namespace chart_tool
