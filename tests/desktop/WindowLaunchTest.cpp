// A windowed launch: the store's backup copy, put off until the first frame is shown, is still
// taken, and only when the store changed; the renderer suits the machine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Logger.h"
#include "prefs/SqlitePreferenceStore.h"
#include "sdl_video/GlRasteriser.h"

namespace {

namespace fs = std::filesystem;

// Each test here runs the game's executable as a child process on a throwaway data folder and
// judges it by what it leaves behind: the backup next to the store and the text of its log.
// SetCoins writes a recognisable value before a launch, and Coins reads it back from the backup
// afterwards. The folder name comes from the process id alone, so tests in one process share it,
// and SetUp has to clear what an earlier one left.
class WindowLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("singback-launch-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override {
    // A failed test keeps its folder, since its messages point to log.txt in there.
    if (!HasFailure()) fs::remove_all(folder);
  }
  // The given environment goes in front of the command as shell assignments. The log is opened for
  // appending, so a second launch adds to the text of the first. The result is the raw status of
  // std::system, where 0 means a clean exit.
  int Launch(const std::string& environment = "") const {
    const std::string command = environment +
                                " ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "
                                "SDL_AUDIODRIVER=dummy '" +
                                std::string(SINGBACK_EXE) + "' --data-dir '" +
                                (folder / "data").string() + "' --quit-after 0.5 >> '" +
                                (folder / "log.txt").string() + "' 2>&1";
    return std::system(command.c_str());
  }
  // Reads a copy under the store's usual file name in a folder of its own, so neither the live
  // store nor the backup is opened. The copy throws when there is no backup yet, so check that it
  // exists first.
  int Coins() const {
    engine::Logger log;
    log.SetEcho(false);
    engine::SqlitePreferenceStore::Options options;
    options.backup = false;
    fs::create_directories(folder / "look");
    fs::copy_file(Backup(), folder / "look" / engine::SqlitePreferenceStore::kFileName,
                  fs::copy_options::overwrite_existing);
    return engine::SqlitePreferenceStore::Open(folder / "look", log, options)->GetInt("coint");
  }
  std::string Log() const {
    std::ifstream in(folder / "log.txt");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path Backup() const { return folder / "data" / "prefs.backup-1.sqlite3"; }
  void SetCoins(int coins) const {
    engine::Logger log;
    log.SetEcho(false);
    engine::SqlitePreferenceStore::Options options;
    // With backups off here, a backup found later can only come from the launch.
    options.backup = false;
    engine::SqlitePreferenceStore::Open(folder / "data", log, options)->SetInt("coint", coins);
  }

  fs::path folder;
};

TEST_F(WindowLaunchTest, BacksUpTheStoreOnceTheFirstFrameIsShown) {
  SetCoins(250);
  ASSERT_EQ(Launch(), 0) << "see " << folder / "log.txt";
  ASSERT_TRUE(fs::exists(Backup()));
  EXPECT_EQ(Coins(), 250);

  // A different value makes the store changed, so a new backup is due. The newest one is number 1,
  // which must now read 300, while a number 2 exists beside it.
  SetCoins(300);
  ASSERT_EQ(Launch(), 0) << "see " << folder / "log.txt";
  EXPECT_EQ(Coins(), 300);
  EXPECT_TRUE(fs::exists(folder / "data" / "prefs.backup-2.sqlite3"));
}

// Without a graphics device OpenGL would be drawn by the processor (llvmpipe: a core's worth of
// time and ~90 MB more for a match): the game draws with SDL's software renderer unless the
// player names a renderer.
TEST_F(WindowLaunchTest, WithoutAGraphicsDeviceTheGameDrawsInSoftwareUnlessToldOtherwise) {
  if (engine::GlRasteriser::GraphicsDeviceFound())
    GTEST_SKIP() << "this machine has a graphics device";
  ASSERT_EQ(Launch(), 0) << "see " << folder / "log.txt";
  EXPECT_NE(Log().find("Drawing with SDL's software renderer"), std::string::npos) << Log();
  // Without this the search below would also find the first launch's lines.
  fs::remove(folder / "log.txt");
  ASSERT_EQ(Launch("SDL_RENDER_DRIVER=opengl"), 0) << "see " << folder / "log.txt";
  if (Log().find("No accelerated renderer") != std::string::npos)
    GTEST_SKIP() << "no OpenGL to be had here";
  EXPECT_NE(Log().find("Drawing with SDL's opengl renderer"), std::string::npos) << Log();
}

TEST(GlRasteriser, TellsProcessorDrawnOpenGlAndGraphicsDevicesApart) {
  for (const char* name :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast"})
    EXPECT_TRUE(engine::GlRasteriser::RunsOnProcessor(name)) << name;
  // The third name mentions LLVM although a graphics device draws it, so that word alone must not
  // decide. An empty name does not count as processor-drawn.
  for (const char* name :
       {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
        "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", ""})
    EXPECT_FALSE(engine::GlRasteriser::RunsOnProcessor(name)) << name;

  const fs::path dev = fs::temp_directory_path() / ("singback-dev-" + std::to_string(::getpid()));
  fs::remove_all(dev);
  fs::create_directories(dev / "dri");
  EXPECT_FALSE(engine::GlRasteriser::GraphicsDeviceFound(dev.string()));  // an empty dri
  std::ofstream(dev / "dri" / "renderD128").put('x');
  EXPECT_TRUE(engine::GlRasteriser::GraphicsDeviceFound(dev.string()));
  fs::remove_all(dev / "dri");
  EXPECT_FALSE(engine::GlRasteriser::GraphicsDeviceFound(dev.string()));
  // This node is enough by itself, with no dri folder present.
  std::ofstream(dev / "nvidiactl").put('x');
  EXPECT_TRUE(engine::GlRasteriser::GraphicsDeviceFound(dev.string()));
  EXPECT_TRUE(engine::GlRasteriser::GraphicsDeviceFound((dev / "none").string()));  // cannot tell
  fs::remove_all(dev);
}

}  // namespace
