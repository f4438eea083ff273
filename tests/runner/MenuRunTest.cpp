// The menus of the real executable, driven by input scripts on a later launch: the free list
// buys a song with coins, plays it under auto-play and takes the player back to the list after
// the win; the story screen plays its first open song. The store is read with singback-prefs,
// the screens by pixels that only the real screens have.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"
#include "RunnerDataDir.h"

namespace runnertest {
namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// A screenshot read by pixel, canvas points from the top left.
class Shot {
 public:
  explicit Shot(const std::string& file) {
    int channels = 0;
    pixels_.reset(stbi_load(file.c_str(), &width_, &height_, &channels, 3));
  }
  bool Loaded() const { return pixels_ != nullptr && width_ == 1920 && height_ == 1080; }
  bool Is(int x, int y, Rgb want) const {
    const unsigned char* p = pixels_.get() + (static_cast<std::size_t>(y) * width_ + x) * 3;
    return std::abs(p[0] - want.r) <= 12 && std::abs(p[1] - want.g) <= 12 &&
           std::abs(p[2] - want.b) <= 12;
  }

 private:
  struct Free {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
  };
  std::unique_ptr<unsigned char, Free> pixels_;
  int width_ = 0;
  int height_ = 0;
};

// Where the menus' own pictures are (the builders' layouts and the art's colours).
struct Pixel {
  int x, y;
  Rgb colour;
};
const std::vector<Pixel> kHome{{270, 550, {255, 138, 43}},     // story tile
                               {690, 550, {47, 214, 123}},     // free tile
                               {1110, 550, {255, 79, 139}},    // mix tile
                               {1530, 550, {47, 140, 255}},    // PvP tile
                               {960, 1000, {233, 166, 200}}};  // the banner's strip
const std::vector<Pixel> kFree{{400, 40, {31, 15, 74}},        // header
                               {960, 1040, {31, 15, 74}},      // footer
                               {1505, 300, {47, 214, 123}}};   // the first row's play button
const std::vector<Pixel> kStory{{560, 288, {255, 79, 139}},    // the portrait's ring
                                {1000, 760, {58, 45, 110}},    // the song card
                                {1290, 760, {47, 214, 123}}};  // the play button

void ExpectScreen(const std::string& file, const std::vector<Pixel>& pixels) {
  SCOPED_TRACE(file);
  const Shot shot(file);
  ASSERT_TRUE(shot.Loaded());
  for (const Pixel& p : pixels) EXPECT_TRUE(shot.Is(p.x, p.y, p.colour)) << p.x << "," << p.y;
}

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// singback-prefs on the run's store.
std::string Pref(const DataDir& data, const std::string& command) {
  return GameRun::Of(Quoted(SINGBACK_PREFS_TOOL) + " --data-dir " + Quoted(data.Path()) + " " +
                     command)
      .out;
}

// A later launch with consent given and `coins` to spend.
void Prepare(const DataDir& data, int coins) {
  for (const std::string key : {"firsttime", "showGDPR", "agreeGDPR"}) {
    Pref(data, "set-int " + key + " 1");
  }
  Pref(data, "set-int coint " + std::to_string(coins));
  // No house ad fills: the menus are seen and pressed without ads over them.
  std::ofstream(data / "remote_config.json") << R"({"house_ads_fill_rate": 0})";
}

nlohmann::json Session(const DataDir& data, const std::string& script) {
  std::ofstream(data / "menus.jsonl") << script;
  const GameRun run =
      GameRun::Of(Quoted(SINGBACK_GAME) + " --headless --autoplay --data-dir " +
                      Quoted(data.Path()) + " --input " + Quoted((data / "menus.jsonl").string()),
                  (data / "err.txt").string());
  EXPECT_EQ(run.status, 0);
  return nlohmann::json::parse(run.out, nullptr, false);
}

std::string Shots(const DataDir& data, std::string script) {
  for (auto at = script.find("DIR"); at != std::string::npos; at = script.find("DIR"))
    script.replace(at, 3, data.Path());
  return script;
}

TEST(MenuRunTest, ASongBoughtInTheFreeListIsPlayedWonAndMarkedPlayedBackInTheList) {
  const DataDir data("menus-free");
  Prepare(data, 900);
  // Paper Comets (600 coins) is the third row; the win screen's "Songs" leads back to the list.
  const auto result = Session(data, Shots(data, R"({"at": 9, "screenshot": "DIR/home.png"}
{"at": 9, "click": "freeButton"}
{"at": 13, "screenshot": "DIR/free.png"}
{"at": 13, "click": "buyBtn.2"}
{"at": 13.5, "click": "playBtn.2"}
{"at": 125, "click": "songsBtn"}
{"at": 129, "screenshot": "DIR/back.png"}
{"at": 129, "quit": true}
)"));
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result["song"], "PaperComets");
  EXPECT_EQ(result["outcome"], "win");
  ExpectScreen((data / "home.png").string(), kHome);
  ExpectScreen((data / "free.png").string(), kFree);
  // Back in the list, the bought song's row offers its play button.
  std::vector<Pixel> back = kFree;
  back.push_back({1505, 740, {47, 214, 123}});
  ExpectScreen((data / "back.png").string(), back);

  EXPECT_EQ(Pref(data, "get \"statusSongOfPaper Comets\""), "string \"bought\"\n");
  EXPECT_EQ(Pref(data, "get SONG_PLAYED_PaperComets"), "integer 1\n");
  // The first win of the run pays its reward twice on the way to the list.
  const int score = result["score"].get<int>();
  ASSERT_GT(score, 0);
  EXPECT_EQ(Pref(data, "get coint"),
            "integer " + std::to_string(900 - 600 + 2 * (score / 3)) + "\n");
  EXPECT_EQ(result["coins"].get<int>(), 900 - 600 + 2 * (score / 3));
}

TEST(MenuRunTest, TheStoryScreenPlaysTheFirstOpenSong) {
  const DataDir data("menus-story");
  Prepare(data, 0);
  const auto result = Session(data, Shots(data, R"({"at": 9, "click": "storyButton"}
{"at": 13, "screenshot": "DIR/story.png"}
{"at": 13, "click": "playButton"}
)"));
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result["song"], "Tutorial");
  EXPECT_EQ(result["outcome"], "win");
  ExpectScreen((data / "story.png").string(), kStory);
}

// The collapsible banner comes in expanded over the home screen in the band between the tiles
// and its strip: a touch on a tile's lower edge opens its screen. Over the settings it waits
// folded, so their bottom row answers, and it is back when the settings close.
TEST(MenuRunTest, TheExpandedBannerLeavesEveryHomeAndSettingsButtonWhole) {
  const DataDir data("menus-banner");
  for (const std::string key : {"firsttime", "showGDPR", "agreeGDPR"}) {
    Pref(data, "set-int " + key + " 1");
  }
  // Ads fill: the app-open ad that greets the player is closed first.
  const std::string script = Shots(data, R"({"at": 15, "click": "adCloseButton"}
{"at": 15.5, "screenshot": "DIR/home.png"}
{"at": 16, "click": "settingButton"}
{"at": 16.5, "screenshot": "DIR/settings.png"}
{"at": 17, "click": "calibrateButton"}
{"at": 17.5, "click": "calibrationCloseButton"}
{"at": 18, "click": "settingsCloseButton"}
{"at": 18.5, "screenshot": "DIR/closed.png"}
{"at": 19, "pointer": [1110, 785], "down": true}
{"at": 19.05, "pointer": [1110, 785], "down": false}
{"at": 24, "click": "backButton"}
{"at": 25, "quit": true}
)");
  std::ofstream(data / "menus.jsonl") << script;
  const GameRun run =
      GameRun::Of(Quoted(SINGBACK_GAME) + " --headless --data-dir " + Quoted(data.Path()) +
                      " --input " + Quoted((data / "menus.jsonl").string()),
                  (data / "err.txt").string());
  // A click that found no answering button would end the run with status 3.
  EXPECT_EQ(run.status, 0) << (data / "err.txt");
  // The expanded card's cream, beside its headline.
  const Pixel card{1200, 830, {255, 245, 224}};
  std::vector<Pixel> home = kHome;
  home.pop_back();  // the strip shows the other banner's colour
  home.push_back(card);
  ExpectScreen((data / "home.png").string(), home);
  ExpectScreen((data / "closed.png").string(), home);
  const Shot settings((data / "settings.png").string());
  ASSERT_TRUE(settings.Loaded());
  EXPECT_FALSE(settings.Is(card.x, card.y, card.colour));
}

}  // namespace
}  // namespace runnertest
