#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Logger.h"
#include "prefs/SqlitePreferenceStore.h"

// The real executable over one data folder of its own, in several runs: SDL's offscreen video
// and dummy audio drivers, each run's output and log kept in a file beside the data folder.
class GameFolderTest : public ::testing::Test {
 protected:
  explicit GameFolderTest(const std::string& tag)
      : folder(std::filesystem::temp_directory_path() /
               ("singback-" + tag + "-" + std::to_string(::getpid()))) {}

  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The run's exit status; what it printed and logged is in `log`. In a sanitizer build the
  // video drivers' own leftovers must not fail the game's exit status.
  int Run(const std::string& args, const std::string& log) const {
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
        std::string(SINGBACK_EXE) + "' --data-dir '" + (folder / "data").string() + "' " + args +
        " > '" + (folder / log).string() + "' 2>&1";
    return std::system(command.c_str());
  }
  std::string Output(const std::string& log) const {
    std::ifstream in(folder / log);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Store access between runs, as the support tool has it.
  template <class Fn>
  void WithStore(Fn fn) const {
    engine::Logger log;
    log.SetEcho(false);
    auto store = engine::SqlitePreferenceStore::Open(folder / "data", log);
    fn(*store);
  }
  // A player who has been here before: consent given, the first song behind them.
  void ReturningPlayer() const {
    WithStore([](engine::PreferenceStore& store) {
      for (const char* key : {"firsttime", "showGDPR", "agreeGDPR"}) store.SetInt(key, 1);
    });
  }

  std::filesystem::path folder;
};
