// The real executable in a window on SDL's offscreen driver: the settings' fullscreen switch
// takes the window fullscreen at once and is stored; the next launch opens fullscreen from the
// store, and --windowed keeps that launch in a window. The window's state is read from the line
// it logs after each switch, which reports the window's own flag.
#include <fstream>
#include <string>

#include "GameFolderTest.h"

namespace {

class FullscreenSettingRunTest : public GameFolderTest {
 protected:
  FullscreenSettingRunTest() : GameFolderTest("fullscreen") {}

  void SetUp() override {
    GameFolderTest::SetUp();
    // A returning player, with no house ad over the home screen.
    std::ofstream(folder / "data" / "remote_config.json") << R"({"house_ads_fill_rate": 0})";
    ReturningPlayer();
  }
};

TEST_F(FullscreenSettingRunTest, TheSwitchGoesFullscreenAtOnceAndTheNextLaunchStartsSo) {
  std::ofstream(folder / "switch.jsonl") << R"({"at": 10, "click": "settingButton"}
{"at": 11, "click": "fullscreenSwitch"}
{"at": 11.5, "quit": true}
)";
  ASSERT_EQ(Run("--input '" + (folder / "switch.jsonl").string() + "'", "switch.txt"), 0)
      << Output("switch.txt");
  const std::string switched = Output("switch.txt");
  EXPECT_NE(switched.find("Window mode: fullscreen"), std::string::npos) << switched;
  WithStore([](engine::PreferenceStore& store) { EXPECT_EQ(store.GetInt("FULLSCREEN", 0), 1); });

  ASSERT_EQ(Run("--quit-after 2", "next.txt"), 0) << Output("next.txt");
  EXPECT_NE(Output("next.txt").find("Window mode: fullscreen"), std::string::npos)
      << Output("next.txt");

  // The command line's choice holds for its session and leaves the stored one alone.
  ASSERT_EQ(Run("--windowed --quit-after 2", "windowed.txt"), 0) << Output("windowed.txt");
  EXPECT_EQ(Output("windowed.txt").find("Window mode:"), std::string::npos)
      << Output("windowed.txt");
  WithStore([](engine::PreferenceStore& store) { EXPECT_EQ(store.GetInt("FULLSCREEN", 0), 1); });
}

}  // namespace
