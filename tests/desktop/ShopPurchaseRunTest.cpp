// The real executable, headless, over one data folder in three runs: a match won, then the shop
// opened from the home screen where the coins buy the "street" boy skin, then the next match,
// whose player wears it: its orange shirt shows on the player's character in the screenshot, and
// the store holds the skin as owned and worn.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Logger.h"
#include "prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The street skin's shirt (content/art/characters.json) and where the player stands in the
// match's first seconds (canvas pixels, y down as in the picture).
constexpr unsigned char kStreetShirt[3] = {0xff, 0x8a, 0x2b};
constexpr int kStreetPrice = 500;  // content/AnimSkinDatabase.json
constexpr int kPlayerLeft = 1080, kPlayerRight = 1300, kPlayerTop = 300, kPlayerBottom = 560;

class ShopPurchaseRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("singback-shop-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override { fs::remove_all(folder); }

  int Run(const std::string& args, const std::string& log) const {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                std::string(SINGBACK_EXE) + "' --headless --data-dir '" +
                                (folder / "data").string() + "' " + args + " > '" +
                                (folder / log).string() + "' 2>&1";
    return std::system(command.c_str());
  }
  // Store access between runs, as the support tool has it.
  template <class Fn>
  void WithStore(Fn fn) const {
    engine::Logger log;
    log.SetEcho(false);
    auto store = engine::SqlitePreferenceStore::Open(folder / "data", log);
    fn(*store);
  }
  // Pixels of the street shirt's colour where the player stands.
  int ShirtPixels(const fs::path& png) const {
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(png.c_str(), &w, &h, &channels, 3), stbi_image_free);
    if (pixels == nullptr) return -1;
    int count = 0;
    for (int y = kPlayerTop; y < kPlayerBottom && y < h; ++y) {
      for (int x = kPlayerLeft; x < kPlayerRight && x < w; ++x) {
        const unsigned char* p = pixels.get() + 3 * (y * w + x);
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(p[c] - kStreetShirt[c]) <= 6;
        count += near ? 1 : 0;
      }
    }
    return count;
  }

  fs::path folder;
};

TEST_F(ShopPurchaseRunTest, ABoySkinBoughtInTheShopDressesTheNextMatchsPlayer) {
  // No house ad fills: the shop is pressed without ads over it.
  fs::create_directories(folder / "data");
  std::ofstream(folder / "data" / "remote_config.json") << R"({"house_ads_fill_rate": 0})";
  ASSERT_EQ(
      Run("--autoplay --song Tutorial --screenshot 19 '" + (folder / "before.png").string() + "'",
          "win.txt"),
      0);
  const int before = ShirtPixels(folder / "before.png");
  // The win screen's pay-out comes after the run has ended; the coins it would pay are set here.
  WithStore([&](engine::PreferenceStore& store) {
    store.SetInt("coint", kStreetPrice);
    store.SetInt("FIRST_OPEN_SHOP", 0);
  });
  std::ofstream(folder / "shop.jsonl") << R"({"at": 1, "click": "btnAgree"}
{"at": 12, "click": "shopButton"}
{"at": 15, "click": "shopItems.1.coinButton"}
{"at": 15.5, "click": "backButton"}
{"at": 18, "quit": true}
)";
  ASSERT_EQ(Run("--input '" + (folder / "shop.jsonl").string() + "'", "shop.txt"), 0)
      << "see " << (folder / "shop.txt");
  WithStore([&](engine::PreferenceStore& store) {
    EXPECT_EQ(store.GetInt("coint", -1), 0) << "exactly the price was spent";
    EXPECT_EQ(store.GetInt("IS_UNLOCK_SKIN__BOY_1", 0), 1);
    EXPECT_EQ(store.GetInt("SELECTED_SKIN_ID_BOY", 0), 1);
  });

  ASSERT_EQ(
      Run("--autoplay --song Tutorial --screenshot 19 '" + (folder / "after.png").string() + "'",
          "next.txt"),
      0);
  const int after = ShirtPixels(folder / "after.png");
  EXPECT_LT(before, 50) << "the default look has no orange shirt";
  EXPECT_GT(after, 2000) << "the player wears the street shirt";
}

}  // namespace
