// The real executable, headless, over one data folder: a returning player wins the free Tutorial
// on hard twice from the free list, which pays for the "street" boy skin; the shop, opened from
// the home screen, sells it for those coins and dresses the player in it; the next match's
// player wears it: its orange shirt shows on the player's character in the screenshot, and the
// store holds the skin as owned and worn.
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "GameFolderTest.h"

namespace {

namespace fs = std::filesystem;

// The street skin's shirt (content/art/characters.json) and where the player stands in the
// match's first seconds (canvas pixels, y down as in the picture).
constexpr unsigned char kStreetShirt[3] = {0xff, 0x8a, 0x2b};
constexpr int kStreetPrice = 500;  // content/AnimSkinDatabase.json
constexpr int kPlayerLeft = 1080, kPlayerRight = 1300, kPlayerTop = 300, kPlayerBottom = 560;

class ShopPurchaseRunTest : public GameFolderTest {
 protected:
  ShopPurchaseRunTest() : GameFolderTest("shop") {}

  // The result line among the run's output.
  nlohmann::json ResultOf(const std::string& log) const {
    std::ifstream in(folder / log);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("{\"song\"", 0) == 0) return nlohmann::json::parse(line, nullptr, false);
    }
    return {};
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
};

TEST_F(ShopPurchaseRunTest, ABoySkinBoughtWithWonCoinsDressesTheNextMatchsPlayer) {
  // A returning player with no coins; no house ad fills, so the screens are pressed without ads
  // over them.
  std::ofstream(folder / "data" / "remote_config.json") << R"({"house_ads_fill_rate": 0})";
  ReturningPlayer();
  // Tutorial on hard pays a third of its score: the first win twice on the way back to
  // the list, the second once; "Home" after the second shows the mix popup, closed with its X.
  // The shop's help popup comes first on its first visit.
  std::ofstream(folder / "shop.jsonl") << R"({"at": 9, "click": "freeButton"}
{"at": 13, "click": "btnR.0"}
{"at": 13.5, "click": "playBtn.0"}
{"at": 25, "screenshot": ")" + (folder / "before.png").string() +
                                              R"("}
{"at": 100, "click": "songsBtn"}
{"at": 104, "click": "playBtn.0"}
{"at": 191, "click": "homeBtn"}
{"at": 192, "click": "XBtn"}
{"at": 195, "click": "shopButton"}
{"at": 198, "click": "closeButton"}
{"at": 198.5, "click": "shopItems.1.coinButton"}
{"at": 199, "click": "backButton"}
{"at": 203, "quit": true}
)";
  ASSERT_EQ(
      Run("--headless --autoplay --input '" + (folder / "shop.jsonl").string() + "'", "shop.txt"),
      0)
      << "see " << (folder / "shop.txt");
  const nlohmann::json won = ResultOf("shop.txt");
  ASSERT_EQ(won.value("outcome", ""), "win") << won;
  ASSERT_EQ(won.value("difficulty", -1), 2) << won;
  const int win = won["score"].get<int>() / 3;
  ASSERT_GT(3 * win, kStreetPrice) << "the wins pay for the skin";
  EXPECT_EQ(won["coins"], 3 * win - kStreetPrice);
  WithStore([&](engine::PreferenceStore& store) {
    EXPECT_EQ(store.GetInt("coint", -1), 3 * win - kStreetPrice)
        << "three payments of won coins, less the price";
    EXPECT_EQ(store.GetInt("IS_UNLOCK_SKIN__BOY_1", 0), 1);
    EXPECT_EQ(store.GetInt("SELECTED_SKIN_ID_BOY", 0), 1);
  });

  ASSERT_EQ(Run("--headless --autoplay --song Tutorial --screenshot 19 '" +
                    (folder / "after.png").string() + "'",
                "next.txt"),
            0);
  EXPECT_LT(ShirtPixels(folder / "before.png"), 50) << "the default look has no orange shirt";
  EXPECT_GT(ShirtPixels(folder / "after.png"), 2000) << "the player wears the street shirt";
}

}  // namespace
