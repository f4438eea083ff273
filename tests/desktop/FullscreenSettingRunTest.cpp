// The real executable in a window on SDL's offscreen driver: the settings' fullscreen switch
// takes the window fullscreen at once and is stored; the next launch opens fullscreen from the
// store, and --windowed keeps that launch in a window. The window's state is read from the line
// it logs after each switch, which reports the window's own flag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Logger.h"
#include "prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

class FullscreenSettingRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("singback-fullscreen-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // A returning player, with no house ad over the home screen.
    std::ofstream(folder / "data" / "remote_config.json") << R"({"house_ads_fill_rate": 0})";
    WithStore([](engine::PreferenceStore& store) {
      for (const char* key : {"firsttime", "showGDPR", "agreeGDPR"}) store.SetInt(key, 1);
    });
  }
  void TearDown() override { fs::remove_all(folder); }

  // The run's exit status; its log is in `log`.
  int Run(const std::string& args, const std::string& log) const {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                std::string(SINGBACK_EXE) + "' --data-dir '" +
                                (folder / "data").string() + "' " + args + " > '" +
                                (folder / log).string() + "' 2>&1";
    return std::system(command.c_str());
  }
  std::string Log(const std::string& log) const {
    std::ifstream in(folder / log);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  template <class Fn>
  void WithStore(Fn fn) const {
    engine::Logger log;
    log.SetEcho(false);
    auto store = engine::SqlitePreferenceStore::Open(folder / "data", log);
    fn(*store);
  }

  fs::path folder;
};

TEST_F(FullscreenSettingRunTest, TheSwitchGoesFullscreenAtOnceAndTheNextLaunchStartsSo) {
  std::ofstream(folder / "switch.jsonl") << R"({"at": 10, "click": "settingButton"}
{"at": 11, "click": "fullscreenSwitch"}
{"at": 11.5, "quit": true}
)";
  ASSERT_EQ(Run("--input '" + (folder / "switch.jsonl").string() + "'", "switch.txt"), 0)
      << Log("switch.txt");
  const std::string switched = Log("switch.txt");
  EXPECT_NE(switched.find("Window mode: fullscreen"), std::string::npos) << switched;
  WithStore([](engine::PreferenceStore& store) { EXPECT_EQ(store.GetInt("FULLSCREEN", 0), 1); });

  ASSERT_EQ(Run("--quit-after 2", "next.txt"), 0) << Log("next.txt");
  EXPECT_NE(Log("next.txt").find("Window mode: fullscreen"), std::string::npos) << Log("next.txt");

  // The command line's choice holds for its session and leaves the stored one alone.
  ASSERT_EQ(Run("--windowed --quit-after 2", "windowed.txt"), 0) << Log("windowed.txt");
  EXPECT_EQ(Log("windowed.txt").find("Window mode:"), std::string::npos) << Log("windowed.txt");
  WithStore([](engine::PreferenceStore& store) { EXPECT_EQ(store.GetInt("FULLSCREEN", 0), 1); });
}

}  // namespace
