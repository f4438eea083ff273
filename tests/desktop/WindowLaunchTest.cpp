// A returning player's windowed launch: the store's backup copy, put off until the first frame
// is shown, is still taken, and only when the store changed.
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

class WindowLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("singback-launch-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(folder);
  }
  int Launch() const {
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy '" +
        std::string(SINGBACK_EXE) + "' --data-dir '" + (folder / "data").string() +
        "' --quit-after 0.5 >> '" + (folder / "log.txt").string() + "' 2>&1";
    return std::system(command.c_str());
  }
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
  fs::path Backup() const { return folder / "data" / "prefs.backup-1.sqlite3"; }
  void SetCoins(int coins) const {
    engine::Logger log;
    log.SetEcho(false);
    engine::SqlitePreferenceStore::Options options;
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

  SetCoins(300);
  ASSERT_EQ(Launch(), 0) << "see " << folder / "log.txt";
  EXPECT_EQ(Coins(), 300);
  EXPECT_TRUE(fs::exists(folder / "data" / "prefs.backup-2.sqlite3"));
}

}  // namespace
