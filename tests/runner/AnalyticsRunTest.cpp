// The analytics file of the real executable, headless: each path a player takes — a match won,
// lost, or played in PvP to its result panel, and the screens from home (PvP lobby, lucky spin,
// skin shop, daily reward, mix mode) — logs exactly the events it should, each once, and
// nothing else; every ad-revenue event carries its eight parameters in order.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "RunnerDataDir.h"
#include "core/Logger.h"
#include "prefs/SqlitePreferenceStore.h"

namespace runnertest {
namespace {

struct Case {
  std::string name;  // the data folder's tag
  std::string args;
  // Store values before the run: a returning player gets consent and the first song behind them.
  std::vector<std::pair<std::string, int>> stored;
  std::string script;  // empty: none
  // Every event besides ad revenue, with how often it is logged.
  std::map<std::string, int> events;
};

const std::vector<std::pair<std::string, int>> kReturning = {
    {"firsttime", 1}, {"showGDPR", 1}, {"agreeGDPR", 1}};

std::vector<std::pair<std::string, int>> Returning(
    std::vector<std::pair<std::string, int>> more = {}) {
  more.insert(more.begin(), kReturning.begin(), kReturning.end());
  return more;
}

// The app-open ad that greets a returning player is closed at 15 s, over the home screen.
const std::vector<Case> kCases = {
    {"win",
     "--song Lovely --difficulty 0",
     {},
     "",
     {{"level_start_Lovely", 1}, {"pvp_level_start_Lovely", 1}, {"level_passed_Lovely", 1}}},
    {"loss",
     "--song PaperComets --hit-rate 0 --seed 2",
     {},
     "",
     {{"level_start_PaperComets", 1},
      {"pvp_level_start_PaperComets", 1},
      {"level_failed_PaperComets", 1}}},
    // The PvP win's result panel opens behind an interstitial, closed after its 3 s.
    {"pvp-win",
     "--song Lovely --mode pvp --seed 3",
     {},
     R"({"at": 105.5, "click": "adCloseButton"}
{"at": 106, "click": "homeButton"}
{"at": 110, "quit": true}
)",
     {{"level_start_Lovely", 1},
      {"pvp_level_start_Lovely", 1},
      {"pvp_level_passed_Lovely", 1},
      {"btn_home_pvp", 1}}},
    // Pushed out on the bar: failed only.
    {"pvp-bar",
     "--song Lovely --mode pvp --hit-rate 0 --seed 2",
     {},
     R"({"at": 30, "click": "adCloseButton"}
{"at": 31, "click": "nextButton"}
{"at": 40, "quit": true}
)",
     {{"level_start_Lovely", 1},
      {"pvp_level_start_Lovely", 1},
      {"pvp_level_failed_Lovely", 1},
      {"btn_next_pvp", 1}}},
    // The song played to its end with fewer points than the bot: passed, then failed.
    {"pvp-points",
     "--song Lovely --mode pvp --hit-rate 0.8 --seed 1",
     {},
     "",
     {{"level_start_Lovely", 1},
      {"pvp_level_start_Lovely", 1},
      {"pvp_level_passed_Lovely", 1},
      {"pvp_level_failed_Lovely", 1}}},
    {"lobby",
     "",
     Returning(),
     R"({"at": 15, "click": "adCloseButton"}
{"at": 16, "click": "pvpButton"}
{"at": 19, "click": "battleButton"}
{"at": 20, "click": "cancelButton"}
{"at": 21, "quit": true}
)",
     {{"btn_pvp_mode", 1}, {"btn_battle_pvp", 1}, {"btn_cancel_pvp", 1}}},
    // The video spin waits for the free spin's wheel to stop.
    {"spin",
     "",
     Returning(),
     R"({"at": 15, "click": "adCloseButton"}
{"at": 16, "click": "spinButton"}
{"at": 17, "click": "freeSpinButton"}
{"at": 32, "click": "videoSpinButton"}
{"at": 48, "click": "adCloseButton"}
{"at": 65, "quit": true}
)",
     {{"btn_luckyspin", 1}, {"btn_free_spin", 1}, {"btn_ads_spin", 1}}},
    // A boy skin bought and the default worn again; the girl skin's last video unlocks and
    // dresses her; an arrow skin's first video of three only counts.
    {"shop",
     "",
     Returning({{"coint", 500}, {"NUM_ADS_UNLOCK_SKIN_GIRL_2", 2}}),
     R"({"at": 15, "click": "adCloseButton"}
{"at": 16, "click": "shopButton"}
{"at": 19, "click": "closeButton"}
{"at": 19.5, "click": "shopItems.1.coinButton"}
{"at": 20, "click": "shopItems.0"}
{"at": 20.5, "click": "girlButton"}
{"at": 21, "click": "shopItems.2.videoButton"}
{"at": 37, "click": "adCloseButton"}
{"at": 38, "click": "arrowButton"}
{"at": 38.5, "click": "shopItems.1.videoButton"}
{"at": 54.5, "click": "adCloseButton"}
{"at": 55, "click": "backButton"}
{"at": 59, "quit": true}
)",
     {{"btn_shop", 1},
      {"unlock_boyfriend_coin_1", 1},
      {"equipped_boyfriend_1", 1},
      {"equipped_boyfriend_0", 1},
      {"rvads_unlock_girlfriend_success", 1},
      {"unlock_girlfriend_watchads_2", 1},
      {"equipped_girlfriend_2", 1},
      {"rvads_unlock_arrow_success", 1}}},
    // The calendar logs nothing of its own.
    {"daily",
     "",
     Returning(),
     R"({"at": 15, "click": "adCloseButton"}
{"at": 16, "click": "dailyRewardButton"}
{"at": 17, "click": "dailyItems.0"}
{"at": 18, "click": "closeButton"}
{"at": 19, "quit": true}
)",
     {}},
    // A mix song's events carry its mix id.
    {"mix",
     "",
     Returning(),
     R"({"at": 15, "click": "adCloseButton"}
{"at": 16, "click": "mixButton"}
{"at": 21, "click": "PlayBtn.1"}
{"at": 37, "click": "adCloseButton"}
{"at": 400, "quit": true}
)",
     {{"level_start_Mix_RelayRiot", 1},
      {"pvp_level_start_Mix_RelayRiot", 1},
      {"level_passed_Mix_RelayRiot", 1}}},
};

struct Logged {
  int status = -1;
  std::vector<std::string> lines;
};

Logged Play(const Case& c) {
  const DataDir data("analytics-" + c.name);
  {
    engine::Logger log;
    log.SetEcho(false);
    auto store = engine::SqlitePreferenceStore::Open(data.Path(), log);
    for (const auto& [key, value] : c.stored) store->SetInt(key, value);
  }
  std::string args = c.args;
  if (!c.script.empty()) {
    std::ofstream(data / "script.jsonl") << c.script;
    args += " --input '" + (data / "script.jsonl").string() + "'";
  }
  Logged out;
  out.status = GameRun::Of(std::string("'") + SINGBACK_GAME +
                           "' --headless --autoplay --data-dir '" + data.Path() + "' " + args)
                   .status;
  std::ifstream in(data / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) out.lines.push_back(line);
  return out;
}

TEST(AnalyticsRunTest, EachPathLogsItsEventsOnceAndNothingElse) {
  const std::vector<std::string> revenueParams = {"ad_platform",  "ad_source", "ad_unit_name",
                                                  "currency",     "value",     "placement",
                                                  "country_code", "ad_format"};
  std::vector<std::future<Logged>> runs;
  for (const Case& c : kCases) runs.push_back(std::async(std::launch::async, Play, c));
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(c.name + ": " + c.args);
    const Logged logged = runs[i].get();
    ASSERT_EQ(logged.status, 0);
    std::map<std::string, int> seen;
    int revenue = 0;
    for (const std::string& line : logged.lines) {
      const auto event = nlohmann::ordered_json::parse(line, nullptr, false);
      ASSERT_TRUE(event.is_object()) << line;
      const std::string name = event["event"].get<std::string>();
      if (name != "ad_Impression_mediation") {
        ++seen[name];
        EXPECT_TRUE(!event.contains("params") || event["params"].empty()) << line;
        continue;
      }
      ++revenue;
      std::vector<std::string> names;
      for (const auto& [param, value] : event["params"].items()) names.push_back(param);
      EXPECT_EQ(names, revenueParams);
      EXPECT_TRUE(event["params"]["value"].is_number());
      EXPECT_EQ(event["params"]["currency"], "USD");
    }
    EXPECT_EQ(seen, c.events);
    EXPECT_GT(revenue, 0);  // the banner, an app-open ad or an interstitial
  }
}

}  // namespace
}  // namespace runnertest
