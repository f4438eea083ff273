/*
 * Turns one read of a song folder into console output and an exit status. The path is made
 * absolute and handed to a reader, which is bound to the game's content when a content root is
 * found. The song that comes back is either summed up in one line or has its problems printed one
 * by one.
 */
#include "SongFolderCheck.h"

#include <cmath>
#include <cstdio>
#include <system_error>

#include "assets/AssetDatabase.h"
#include "assets/ContentRoot.h"
#include "core/Logger.h"
#include "customsongs/CustomSongReader.h"

namespace chart_tool {

namespace {

constexpr int kProblems = 1;

std::string Summary(const game::CustomSong& song) {
  std::string line = song.id + ": \"" + song.title + "\" by " + song.singer + ";";
  // A difficulty that is not offered still gets its place in the line: "easy 120 notes, normal
  // none, hard 300 notes".
  for (int d = 0; d < game::CustomSong::kDifficulties; ++d) {
    static constexpr const char* kNames[] = {"easy", "normal", "hard"};
    line +=
        std::string(d == 0 ? " " : ", ") + kNames[d] + " " +
        (song.Offers(d) ? std::to_string(song.playerNotes[static_cast<std::size_t>(d)]) + " notes"
                        : std::string("none"));
  }
  // Rounding comes before the split into minutes, so 119.6 seconds becomes 120 and prints as 2:00,
  // not 1:60.
  const long seconds = std::lround(song.lengthSeconds);
  char length[32];
  std::snprintf(length, sizeof length, "%ld:%02ld", seconds / 60, seconds % 60);
  return line + "; " + length + " long";
}

}  // namespace

int CheckSongFolder(const std::filesystem::path& folder,
                    const std::optional<std::filesystem::path>& contentDir) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::printf("%s: is not a folder\n", folder.string().c_str());
    return kProblems;
  }
  engine::Logger log;
  log.SetEcho(false);
  const auto root = engine::FindContentRoot(contentDir, log);
  std::optional<engine::AssetDatabase> assets;
  game::CustomSongReader reader;
  if (root) {
    assets.emplace(log, *root);
    reader = game::CustomSongReader::ForContent(*assets);
  } else {
    std::fprintf(stderr,
                 "singback-chart: no game content found (pass --content-dir); the opponent and "
                 "the id are not checked\n");
  }
  // The folder stands for itself: the songs folder it must stay inside is its parent.
  const auto absolute = std::filesystem::absolute(folder, error).lexically_normal();
  // A path typed with a trailing slash has an empty last part: for "/songs/mine/" the parent is
  // "/songs/mine", the folder itself. Without this step the next line would take the song folder
  // for its own songs folder.
  const auto named = absolute.has_filename() ? absolute : absolute.parent_path();
  const game::CustomSong song = reader.Read(named, named.parent_path());
  if (song.IsSound()) {
    std::printf("%s\n", Summary(song).c_str());
    return 0;
  }
  for (const game::CustomSongProblem& problem : song.problems) {
    // Works on a copy, because the song is const. Paths are printed under the folder as the user
    // typed it, not the absolute one; an empty file name means the folder itself, and joining it
    // would leave a trailing slash.
    game::CustomSongProblem located = problem;
    located.file = (folder / problem.file).lexically_normal().string();
    if (problem.file.empty()) located.file = folder.string();
    std::printf("%s\n", located.Text().c_str());
  }
  return kProblems;
}

}  // namespace chart_tool
