// singback-chart: content checks on charts with the game's own reader.
//   singback-chart schedule FILE   prints the note schedule the match would play, as JSON
//   singback-chart check FOLDER    checks a player's song folder (see SongFolderCheck.h)
// Exit status: 0 read, 1 the chart does not read (one line on stderr says why) or the folder has
// problems, 2 bad usage.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "ScheduleJson.h"
#include "SongFolderCheck.h"
#include "assets/BoundedFile.h"
#include "charts/ChartReader.h"
#include "core/Logger.h"

namespace {

constexpr int kNotRead = 1;
constexpr int kBadUsage = 2;

int Schedule(const std::string& path) {
  std::string text;
  std::string error;
  if (!engine::BoundedFile::Read(path, engine::BoundedFile::kChartLimit, text, error)) {
    std::fprintf(stderr, "singback-chart: cannot read %s: %s\n", path.c_str(), error.c_str());
    return kNotRead;
  }
  engine::Logger log;
  log.SetEcho(false);
  log.SetInfoEnabled(false);  // self-check lines are errors and still go through
  log.SetForward(
      [](const engine::LogLine& line) { std::fprintf(stderr, "%s\n", line.text.c_str()); });
  game::ChartReader reader;
  game::ChartSchedule schedule;
  if (!reader.Read(path, text, schedule, log)) return kNotRead;
  std::fputs(chart_tool::ScheduleJson(schedule).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Chart checks with the game's own chart reader"};
  app.require_subcommand(1);
  std::string file;
  CLI::App* schedule = app.add_subcommand("schedule", "Print the note schedule of a chart as JSON");
  schedule->add_option("FILE", file, "chart file (JSON)")->required();
  std::string folder;
  std::optional<std::filesystem::path> contentDir;
  CLI::App* check = app.add_subcommand("check", "Check a song folder of your own");
  check->add_option("FOLDER", folder, "song folder (song.json, charts, tracks)")->required();
  check->add_option("--content-dir", contentDir, "the game's content folder");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : kBadUsage;
  }
  if (check->parsed()) return chart_tool::CheckSongFolder(folder, contentDir);
  return Schedule(file);
}
