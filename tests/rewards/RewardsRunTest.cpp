// The daily reward and the lucky spin played through the real executable, headless, by an input
// script, over two launches with one data folder.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "../runner/GameRun.h"
#include "../runner/RunnerDataDir.h"

namespace {

using runnertest::DataDir;
using runnertest::GameRun;

std::string ScriptedRun(const DataDir& data, const std::string& name, const std::string& script) {
  std::string text = script;
  for (auto at = text.find("PATH"); at != std::string::npos; at = text.find("PATH"))
    text.replace(at, 4, data.Path());
  std::ofstream(data / name) << text;
  return std::string("'") + SINGBACK_GAME + "' --headless --seed 5 --data-dir '" + data.Path() +
         "' --input '" + (data / name).string() + "'";
}

std::string Prefs(const DataDir& data, const std::string& args) {
  return GameRun::Of(std::string("'") + SINGBACK_PREFS_TOOL + "' --data-dir '" + data.Path() +
                     "' " + args)
      .out;
}

// Pixels that are the notice mark's red in `before` and something else in `after`.
int RedGone(const std::filesystem::path& before, const std::filesystem::path& after) {
  int w = 0, h = 0, n = 0, w2 = 0, h2 = 0;
  unsigned char* a = stbi_load(before.c_str(), &w, &h, &n, 3);
  unsigned char* b = stbi_load(after.c_str(), &w2, &h2, &n, 3);
  int count = -1;
  if (a != nullptr && b != nullptr && w == w2 && h == h2) {
    count = 0;
    for (int i = 0; i < w * h * 3; i += 3) {
      const bool red = a[i] > 200 && a[i + 1] < 80 && a[i + 2] < 80;
      if (red && (b[i] != a[i] || b[i + 1] != a[i + 1] || b[i + 2] != a[i + 2])) ++count;
    }
  }
  stbi_image_free(a);
  stbi_image_free(b);
  return count;
}

TEST(RewardsRunTest, ALaterLaunchOffersTheDayAndTheWheelAndPaysBothIntoTheStore) {
  const DataDir data("rewards");
  // No house ad fills: the screens are seen and pressed without ads over them.
  std::ofstream(data / "remote_config.json") << R"({"house_ads_fill_rate": 0})";
  // The first launch: consent, then the first song, which marks the launch done.
  const GameRun first =
      GameRun::Of(ScriptedRun(data, "first.jsonl", R"({"at": 1, "click": "btnAgree"}
{"at": 14, "quit": true}
)"));
  ASSERT_EQ(first.status, 0) << first.out;

  // A later launch opens on home, with the mark on the daily button.
  const GameRun later =
      GameRun::Of(ScriptedRun(data, "later.jsonl", R"({"at": 10, "screenshot": "PATH/home.png"}
{"at": 10.5, "click": "dailyRewardButton"}
{"at": 11, "click": "dailyItems.0"}
{"at": 11.5, "click": "closeButton"}
{"at": 12, "screenshot": "PATH/claimed.png"}
{"at": 12.5, "click": "spinButton"}
{"at": 13, "click": "freeSpinButton"}
{"at": 27, "click": "backButton"}
{"at": 28, "quit": true}
)"));
  ASSERT_EQ(later.status, 0) << later.out;
  const auto result = nlohmann::json::parse(later.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << later.out;
  EXPECT_EQ(result["events"], 9);
  EXPECT_GT(RedGone(data / "home.png", data / "claimed.png"), 400)
      << "the daily mark shows before the claim and is gone after it";

  // The day-1 prize, then a prize of the wheel: coins, or a skin granted.
  const std::set<int> wheelCoins{50, 100, 200, 250, 300, 350, 400, 1000};
  const int coins = result["coins"].get<int>();
  const std::string store = Prefs(data, "list");
  const bool skinWon = store.find("\"IS_UNLOCK_SKIN_") != std::string::npos;
  EXPECT_TRUE(skinWon ? coins == 100 : wheelCoins.contains(coins - 100)) << store;
  EXPECT_EQ(Prefs(data, "get coint"), "integer " + std::to_string(coins) + "\n");
  EXPECT_EQ(Prefs(data, "get CURRENT_DAILY_REWARD_DAY_KEY"), "integer 1\n");
  EXPECT_EQ(Prefs(data, "get PENDING_SPIN_PRIZE_KEY"), "integer -1\n") << "paid, nothing owed";
  EXPECT_NE(store.find("\"FREE_SPIN_TIME_KEY\""), std::string::npos) << "the time of the spin";
  EXPECT_NE(store.find("\"LAST_TIME_PLAY_KEY\""), std::string::npos) << "the time of the claim";
}

}  // namespace
