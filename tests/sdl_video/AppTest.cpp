/*
 * Runs the built game as a child process and judges it by its exit status and the PNG it leaves,
 * then tests option parsing and run timing directly in this process. The process tests share two
 * helpers, one for a fresh folder and one for the launch. Parsed options also feed the schedule,
 * which is asked about the time once per simulated frame.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameOptionsParser.h"
#include "RunSchedule.h"

namespace {

std::filesystem::path TempDir(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("singback-app-" + name + "-" + std::to_string(::getpid()));
  // Process ids are reused, so a folder left by an earlier run could bear the same name.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

int RunGame(const std::string& arguments) {
  const std::string command = std::string(SINGBACK_EXE) + " " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code. A game ended by a signal gives -1, which
  // matches neither 0 nor 2.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Executable, HeadlessRunSavesAScreenshotAndEnds) {
  const auto dir = TempDir("shot");
  const auto png = dir / "shot.png";
  // The screenshot is due at 0.5 s, before the end at 1 s.
  EXPECT_EQ(RunGame("--headless --quit-after 1 --screenshot 0.5 " + png.string() + " --data-dir " +
                    (dir / "data").string() + " --content-dir " + SINGBACK_CONTENT_DIR),
            0);
  int w = 0, h = 0, comp = 0;
  ASSERT_EQ(stbi_info(png.c_str(), &w, &h, &comp), 1);
  EXPECT_EQ(w, 1920);
  EXPECT_EQ(h, 1080);
  std::filesystem::remove_all(dir);
}

TEST(Executable, BadCommandLinesExitWithStatusTwo) {
  const auto dir = TempDir("flags");
  const std::string data = " --headless --quit-after 0 --data-dir " + (dir / "data").string();
  for (const char* bad : {"--no-such-flag", "--difficulty 3", "--difficulty easy", "--mode solo",
                          "--quit-after -1", "--chart /no/such/chart.json", "--seed many",
                          "--windowed --fullscreen", "--screenshot 1", "--content-dir /no/such"}) {
    EXPECT_EQ(RunGame(bad + data), 2) << bad;
  }
  EXPECT_EQ(RunGame("--help"), 0);
  std::filesystem::remove_all(dir);
}

TEST(LaunchOptions, ReadsEveryChoice) {
  const char* argv[] = {
      "singback", "--headless", "--autoplay",   "--song", "tutorial", "--difficulty",
      "2",        "--mode",     "PvP",          "--seed", "42",       "--screenshot",
      "1.5",      "out.png",    "--quit-after", "3"};
  singback::LaunchOptions options;
  ASSERT_FALSE(singback::ParseGameOptions(static_cast<int>(std::size(argv)), argv, options));
  EXPECT_TRUE(options.headless);
  EXPECT_TRUE(options.autoplay);
  EXPECT_EQ(options.songId, "tutorial");
  EXPECT_EQ(options.difficulty, 2);
  EXPECT_EQ(options.mode, singback::GameModeChoice::PvP);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.screenshotAtSeconds, 1.5);
  EXPECT_EQ(options.screenshotPath, "out.png");
  EXPECT_EQ(options.quitAfterSeconds, 3.0);
  EXPECT_FALSE(options.fullscreen);
}

TEST(RunSchedule, ReachesItsTimesOnTheRightSixtiethFrames) {
  singback::LaunchOptions options;
  options.quitAfterSeconds = 1.0;
  options.screenshotAtSeconds = 0.5;
  singback::RunSchedule schedule(options);
  int shots = 0;
  int quitFrame = 0;
  for (int frame = 1; frame <= 70 && quitFrame == 0; ++frame) {
    // 29 x 0.016667 = 0.483343 is too early and 30 x 0.016667 = 0.50001 is due; likewise frame 60
    // gives 1.00002. The limit of 70 ends the loop if quitting never comes due.
    const double now = frame * 0.016667;  // microsecond-rounded frame steps run slightly long
    if (schedule.TakeScreenshotDue(now)) {
      ++shots;
      EXPECT_EQ(frame, 30);
    }
    if (schedule.QuitDue(now)) quitFrame = frame;
  }
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(quitFrame, 60);
}

}  // namespace
