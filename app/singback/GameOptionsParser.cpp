/*
 * Fills the launch options from the command line in two stages. CLI11 first checks each option and
 * the simple ties between them while parsing; the code after it checks the combinations, the
 * screenshot's two words and the input script. An empty result means the game can start, and a
 * number is the exit status to leave with. On a refusal the options may already be partly filled,
 * so they are of use only after an empty result.
 */
#include "GameOptionsParser.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "script/InputScriptReader.h"

namespace singback {

namespace {
constexpr int kUsageError = 2;

// A number of seconds the loop can reach: "nan" and "inf" read as numbers, and neither is ever
// reached.
const CLI::Validator kSeconds(
    [](std::string& text) -> std::string {
      // The end pointer tells a number from text that merely starts with one: "5s" stops at the
      // "s" and is refused, and text with no number at all leaves the pointer at the start. A
      // value too large for a double, such as 1e999, reads as infinity and fails the finite test.
      char* end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value < 0.0) {
        return "needs a finite number of seconds, 0 or more; got \"" + text + "\"";
      }
      // To CLI11 an empty string from a validator means the value is accepted; other text is the
      // error it reports.
      return {};
    },
    "SECONDS");

// Returns the status so that a caller can print and leave in one return statement.
int Refuse(const std::string& message) {
  std::cerr << message << "\n";
  return kUsageError;
}
}  // namespace

std::optional<int> ParseGameOptions(int argc, const char* const* argv, LaunchOptions& options) {
  CLI::App app{"Singback: a rhythm battle game."};
  app.name("singback");
  app.set_version_flag("--version", "singback " SINGBACK_VERSION);

  auto* windowedFlag = app.add_flag("--windowed", options.windowed,
                                    "Play in a window this time, whatever the settings say");
  app.add_flag("--fullscreen", options.fullscreen,
               "Play fullscreen this time, whatever the settings say (F11 switches while playing)")
      ->excludes(windowedFlag);
  app.add_option("--data-dir", options.dataDir, "Folder of the player's progress and screenshots");
  app.add_option("--content-dir", options.contentDir, "Folder of the game's content")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--headless", options.headless,
               "No window and no sound: run frames of 1/60 s as fast as possible");
  // Kept in a variable because the hit rate depends on it: --hit-rate without --autoplay is a
  // parse error.
  auto* autoplayFlag =
      app.add_flag("--autoplay", options.autoplay, "Let the game play the player's notes");
  app.add_option("--hit-rate", options.hitRate,
                 "With --autoplay: play each of the player's notes with this probability (0-1)")
      ->check(CLI::Range(0.0, 1.0))
      ->needs(autoplayFlag);
  auto* songOption = app.add_option("--song", options.songId, "Song id to play");
  app.add_option("--difficulty", options.difficulty, "0 easy, 1 normal, 2 hard")
      ->check(CLI::Range(0, 2));
  // The transformer replaces the typed name with its enum value, whatever the case: "PVP" gives
  // GameModeChoice::PvP. A word that matches no mode is an error.
  const std::map<std::string, GameModeChoice> modes{{"normal", GameModeChoice::Normal},
                                                    {"pvp", GameModeChoice::PvP},
                                                    {"mix", GameModeChoice::Mix}};
  app.add_option("--mode", options.mode, "normal, pvp or mix")
      ->transform(CLI::CheckedTransformer(modes, CLI::ignore_case));
  app.add_option("--chart", options.chartFile, "Chart file to play")->check(CLI::ExistingFile);
  app.add_option("--quit-after", options.quitAfterSeconds, "Quit after this many seconds")
      ->check(kSeconds);
  // Taken as two words, so that a missing path is an error rather than the next flag.
  std::vector<std::string> screenshot;
  app.add_option("--screenshot", screenshot,
                 "Save a PNG picture at SECONDS to PATH (also headless)")
      ->expected(2)
      ->type_name("SECONDS PATH");
  app.add_option("--seed", options.seed, "Seed of the game's random numbers");
  app.add_option("--input", options.inputFile,
                 "Run an input script (JSON Lines of timed keys, touches and clicks)")
      ->type_name("FILE");
  auto* repeatOption =
      app.add_option("--repeat", options.repeat,
                     "Headless, with --song: play N matches one after another, going from each "
                     "to the next through the game's screens as a player would; a line each")
          ->check(CLI::Range(1, 100000))
          ->type_name("N");
  // Needing --repeat also brings in the checks made for it after parsing, so --rotate cannot run
  // without --headless and --song.
  app.add_flag("--rotate", options.rotate,
               "With --repeat: each next match takes the next mode (normal, mix, pvp), the next "
               "difficulty and the next open song of that mode's list, by way of the home screen")
      ->needs(repeatOption);
  app.add_flag("--report-memory", options.reportMemory,
               "Add the process's resident memory, its peak and the heap in use in KiB (rssKiB, "
               "peakRssKiB, heapKiB) to each result line");
  app.add_option("--record-input", options.recordInputFile,
                 "Write every key, touch and typed text of this session to FILE as a script")
      ->type_name("FILE");

  try {
    // Help and version requests also arrive as exceptions, and their types derive from ParseError,
    // so they must be caught before it. For them exit prints the text and returns 0. For a real
    // error it prints the message, but its own code is dropped in favour of the one usage status.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kUsageError;
  }
  // The id is empty both when the option is left out and when it is given as "", for instance from
  // an unset shell variable. The count tells the two apart, so the second does not quietly open
  // the menus.
  if (songOption->count() > 0 && options.songId.empty()) {
    return Refuse("--song: needs a song id; leave the option out to open the menus");
  }
  // Headless, the menus wait for a touch that never comes.
  if (options.headless && options.songId.empty() && options.inputFile.empty() &&
      !options.quitAfterSeconds) {
    return Refuse(
        "--headless: needs a song (--song), an input script (--input) or a time to quit "
        "(--quit-after); otherwise the game would wait on its first screen for ever");
  }
  // The count shows whether the option was typed, so even "--repeat 1" has to meet these
  // conditions.
  if (repeatOption->count() > 0 &&
      (!options.headless || options.songId.empty() || !options.inputFile.empty())) {
    return Refuse(
        "--repeat: needs --headless and --song, and no --input (a script chooses its own "
        "matches)");
  }
  // Either empty or exactly two words, so both can be read by index below.
  if (!screenshot.empty()) {
    char* end = nullptr;
    const double at = std::strtod(screenshot[0].c_str(), &end);
    // Written as "not at least 0" because comparisons with NaN are false: "nan" is refused here,
    // while a plain "less than 0" would let it through.
    if (end == screenshot[0].c_str() || *end != '\0' || !(at >= 0.0) || screenshot[1].empty()) {
      std::cerr << "--screenshot: needs a time of 0 seconds or more and a file path, got \""
                << screenshot[0] << " " << screenshot[1] << "\"\n";
      return kUsageError;
    }
    options.screenshotAtSeconds = at;
    options.screenshotPath = screenshot[1];
  }
  if (!options.inputFile.empty()) {
    // Read before the game starts, so that a script with an error ends the launch and not a match
    // halfway through.
    game::InputScriptReader::Script script = game::InputScriptReader::ReadFile(options.inputFile);
    if (!script.error.empty()) {
      std::cerr << "--input: " << script.error << "\n";
      return kUsageError;
    }
    options.script = std::move(script.events);
    std::error_code ec;
    if (!options.recordInputFile.empty() &&
        std::filesystem::equivalent(options.inputFile, options.recordInputFile, ec)) {
      std::cerr << "--record-input: would write over the script being run, " << options.inputFile
                << "\n";
      return kUsageError;
    }
  }
  return std::nullopt;
}

}  // namespace singback
