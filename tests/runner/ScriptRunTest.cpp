// Input scripts run by the real executable headless: a script that cannot be run stops the
// game before it starts; one finds its way from the consent popup to a mode screen; a recorded
// match replays to the same result; a failing script ends with status 3 after its result line.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "RunnerDataDir.h"

namespace runnertest {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = SINGBACK_CONTENT_DIR;

std::string Game(const std::string& args, const DataDir& data) {
  return std::string("'") + SINGBACK_GAME + "' --headless --data-dir '" + data.Path() + "' " + args;
}

std::string Write(const DataDir& data, const std::string& name, const std::string& text) {
  std::ofstream(data / name) << text;
  return (data / name).string();
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Rgb {
  int r = 0, g = 0, b = 0;
};

bool Near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= 20 && std::abs(a.g - b.g) <= 20 && std::abs(a.b - b.b) <= 20;
}

// A screenshot, read by pixel at canvas points from the top left.
class Picture {
 public:
  explicit Picture(const fs::path& file) {
    int channels = 0;
    pixels_ = stbi_load(file.c_str(), &width_, &height_, &channels, 3);
  }
  ~Picture() { stbi_image_free(pixels_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool Loaded() const { return pixels_ != nullptr && width_ == 1920 && height_ == 1080; }
  Rgb At(int x, int y) const {
    const unsigned char* p = pixels_ + (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {p[0], p[1], p[2]};
  }

 private:
  unsigned char* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Colours and places of the menu screens' own pictures (their builders and the art), canvas
// points from the top left.
constexpr Rgb kStoryTile{255, 138, 43};
constexpr int kStoryTileX = 270, kStoryTileY = 550;  // the home screen's story tile
constexpr Rgb kListHeader{31, 15, 74};
constexpr int kHeaderX = 400, kHeaderY = 40;  // the free list's header
constexpr Rgb kRing{255, 79, 139};
constexpr int kRingX = 560, kRingY = 288;  // the story screen's portrait ring

TEST(ScriptRunTest, AScriptThatCannotBeRunStopsTheGameBeforeItStarts) {
  const DataDir data("unreadable");
  const std::string good = Write(data, "good.jsonl", "{\"at\": 1, \"quit\": true}\n");
  const std::string bad = Write(data, "bad.jsonl",
                                "# a comment\n{\"at\": 1, \"click\": \"btnAgree\"}\n"
                                "{\"at\": 2, \"pointer\": [10, 20]}\n");
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {"--input '" + bad + "'",
       "--input: " + bad + ":3: \"pointer\" needs \"down\": true or false"},
      {"--input '" + (data / "none.jsonl").string() + "'",
       "--input: " + (data / "none.jsonl").string() + ": cannot be read (no such file)"},
      {"--input '" + good + "' --record-input '" + good + "'",
       "--record-input: would write over the script being run, " + good},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const GameRun run = GameRun::Of(Game(c.args, data), (data / "err.txt").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(ReadText(data / "err.txt").find(c.message), std::string::npos)
        << ReadText(data / "err.txt");
    // Nothing of the player's was opened.
    EXPECT_FALSE(fs::exists(data / "prefs.sqlite3"));
  }
  EXPECT_EQ(ReadText(good), "{\"at\": 1, \"quit\": true}\n");
}

TEST(ScriptRunTest, AScriptAnswersTheConsentAndFindsItsWayToAModeScreen) {
  const DataDir data("menus");
  // The first launch asks for consent, shows the app-open ad (closed), then goes straight into
  // the first song (a "song" time needs a match: the script waits for it with the screenshot at
  // 12 s); the pause panel leads to the free list behind an interstitial (closed once it may
  // be), its back button home, and the story button on.
  const std::string script =
      Write(data, "menus.jsonl", R"(# from the consent popup to the story screen
{"at": 1, "click": "btnAgree"}
{"at": 3, "click": "adCloseButton"}
{"at": 12, "screenshot": "PATH/match.png"}
{"song": 5, "key": "Escape", "down": true}
{"song": 5, "key": "Escape", "down": false}
{"song": 5, "click": "exitGameButton"}
{"at": 16, "screenshot": "PATH/interstitial.png"}
{"at": 19, "click": "adCloseButton"}
{"at": 20, "screenshot": "PATH/free.png"}
{"at": 20, "click": "backButton"}
{"at": 23, "screenshot": "PATH/home.png"}
{"at": 23, "click": "storyButton"}
{"at": 27, "screenshot": "PATH/story.png"}
{"at": 27, "quit": true}
)");
  std::string text = ReadText(script);
  for (auto at = text.find("PATH"); at != std::string::npos; at = text.find("PATH"))
    text.replace(at, 4, data.Path());
  Write(data, "menus.jsonl", text);

  const GameRun run = GameRun::Of(Game("--input '" + script + "'", data));
  ASSERT_EQ(run.status, 0);
  const auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_EQ(result["events"], 14);
  EXPECT_EQ(result["outcome"], "none");  // the match was left, not finished

  const Picture match(data / "match.png");
  const Picture interstitial(data / "interstitial.png");
  const Picture free(data / "free.png");
  const Picture home(data / "home.png");
  const Picture story(data / "story.png");
  ASSERT_TRUE(match.Loaded() && interstitial.Loaded());
  ASSERT_TRUE(free.Loaded() && home.Loaded() && story.Loaded());
  // The first match shows the standard banner in the strip along the bottom edge, and only
  // there; the interstitial covers the screen with its "AD" tag top left, its close button not
  // yet there in its first seconds. Neither is left on the mode screens.
  constexpr Rgb kBannerBlue{41, 115, 199};
  constexpr Rgb kAdTag{255, 210, 63};
  constexpr Rgb kWhite{255, 255, 255};
  EXPECT_TRUE(Near(match.At(1700, 1040), kBannerBlue));
  EXPECT_FALSE(Near(match.At(1700, 940), kBannerBlue));
  EXPECT_TRUE(Near(interstitial.At(60, 70), kAdTag));
  EXPECT_FALSE(Near(interstitial.At(1810, 80), kWhite));
  EXPECT_FALSE(Near(free.At(60, 70), kAdTag));
  EXPECT_TRUE(Near(free.At(kHeaderX, kHeaderY), kListHeader));
  EXPECT_TRUE(Near(home.At(kStoryTileX, kStoryTileY), kStoryTile));
  EXPECT_TRUE(Near(story.At(kRingX, kRingY), kRing));
  for (const Picture* other : {&free, &story}) {
    EXPECT_FALSE(Near(other->At(kStoryTileX, kStoryTileY), kStoryTile));
  }
  EXPECT_FALSE(Near(home.At(kHeaderX, kHeaderY), kListHeader));
}

// A player's script for a chart schedule: every note played in its lane (a key or a finger
// per lane) on its time, holds held to their end but every third one let go half-way, every seventh
// note left alone. With it, the score and misses the game must count: a touched head scores 10,
// a hold's end held to scores 10 more, a head or a hold's end let pass is a miss and takes 10.
struct Play {
  std::string script;
  int score = 0;
  int misses = 0;
};

Play PlayScript(const nlohmann::json& schedule) {
  struct Touch {
    double at;
    int lane;
    bool down;
  };
  std::vector<Touch> touches;
  Play play;
  int holds = 0;
  int index = 0;
  for (const auto& note : schedule["player"]) {
    const double at = note["spawn"].get<double>();
    const double length = note["length"].get<double>() / 1000.0;
    const int lane = note["type"].get<int>() % 4;
    if (index++ % 7 == 3) {
      play.misses += length > 0.0 ? 2 : 1;
      continue;
    }
    play.score += 10;
    double up = at + 0.05;
    if (length > 0.0) {
      const bool letGo = ++holds % 3 == 0;
      up = letGo ? at + length / 2.0 : at + length + 0.05;
      if (!letGo) play.score += 10;
    }
    touches.push_back({at, lane, true});
    touches.push_back({up, lane, false});
  }
  play.score -= 10 * play.misses;
  std::stable_sort(touches.begin(), touches.end(),
                   [](const Touch& a, const Touch& b) { return a.at < b.at; });
  // The two left lanes are played on the keyboard, the two right ones by touch.
  const char* keys[] = {"D", "F"};
  for (const Touch& t : touches) {
    const std::string down = t.down ? "true" : "false";
    const std::string time = "{\"song\": " + std::to_string(t.at);
    if (t.lane < 2) {
      play.script += time + ", \"key\": \"" + keys[t.lane] + "\", \"down\": " + down + "}\n";
    } else {
      play.script += time + ", \"pointer\": [" + std::to_string(750 + 140 * t.lane) +
                     ", 930], \"down\": " + down + ", \"finger\": " + std::to_string(t.lane) +
                     "}\n";
    }
  }
  return play;
}

TEST(ScriptRunTest, ARecordedMatchReplaysToTheSameResult) {
  const DataDir data("replay");
  const GameRun schedule = GameRun::Of(std::string("'") + SINGBACK_CHART_TOOL + "' schedule '" +
                                       (kContent / "songs/Lovely/Lovely.json").string() + "'");
  ASSERT_EQ(schedule.status, 0);
  // The song's last notes come after both sides' last spawn, when the match stops its own
  // clock: the script's clock runs on to judge them.
  const Play expected = PlayScript(nlohmann::json::parse(schedule.out));
  const std::string play = Write(data, "play.jsonl", expected.script);
  for (const std::string mode : {"normal", "pvp"}) {
    SCOPED_TRACE(mode);
    const std::string match = "--seed 11 --song Lovely --difficulty 1 --mode " + mode;
    const std::string recording = (data / ("recorded-" + mode + ".jsonl")).string();
    // A folder of its own per match: a match stores what it earns, and the replay starts afresh.
    const DataDir player("replay-" + mode);
    const GameRun played = GameRun::Of(
        Game(match + " --input '" + play + "' --record-input '" + recording + "'", player));
    ASSERT_EQ(played.status, 0);
    const auto result = nlohmann::json::parse(played.out, nullptr, false);
    ASSERT_TRUE(result.is_object()) << played.out;
    EXPECT_EQ(result["misses"], expected.misses);
    EXPECT_EQ(result["score"], expected.score);

    const DataDir again("replay-again");
    const GameRun replayed = GameRun::Of(Game(match + " --input '" + recording + "'", again));
    EXPECT_EQ(replayed.status, 0);
    EXPECT_EQ(replayed.out, played.out);
    // The recording is the match's, on its clock.
    const std::string recorded = ReadText(recording);
    EXPECT_TRUE(
        recorded.starts_with("# Singback input recording; replay with: singback --input "
                             "FILE --seed 11 --song 'Lovely' --difficulty 1 --mode " +
                             mode + "\n"));
    EXPECT_NE(recorded.find("{\"song\":"), std::string::npos);
    EXPECT_EQ(recorded.find("{\"at\":"), std::string::npos);
  }
}

TEST(ScriptRunTest, AFailingScriptEndsWithStatusThreeAfterItsResultLine) {
  const struct {
    std::string script;
    int events;
    std::string message;
  } cases[] = {
      {"{\"at\": 1, \"click\": \"btnAgree\"}\n{\"at\": 2, \"click\": \"btnAgree\"}\n", 1,
       ":2: no active, interactable button named \"btnAgree\""},
      {"{\"at\": 1, \"click\": \"btnNoAgree\"}\n\n{\"song\": 3, \"key\": \"D\", \"down\": true}\n",
       1, ":3: a \"song\" time, but no match runs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const DataDir data("failing");
    const std::string script = Write(data, "failing.jsonl", c.script);
    const GameRun run =
        GameRun::Of(Game("--input '" + script + "'", data), (data / "err.txt").string());
    EXPECT_EQ(run.status, 3);
    const auto result = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(result.is_object()) << run.out;
    EXPECT_EQ(result["events"], c.events);
    EXPECT_NE(ReadText(data / "err.txt").find(script + c.message), std::string::npos)
        << ReadText(data / "err.txt");
  }
}

TEST(ScriptRunTest, AMatchStartedFromTheMenusEndsTheRunWithItsResult) {
  const DataDir data("from-menus");
  // Consent given, the first launch plays the first song; auto-play wins it.
  const std::string script = Write(data, "consent.jsonl", "{\"at\": 1, \"click\": \"btnAgree\"}\n");
  const GameRun run = GameRun::Of(Game("--autoplay --input '" + script + "'", data));
  ASSERT_EQ(run.status, 0);
  const auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_EQ(result["song"], "Tutorial");
  EXPECT_EQ(result["outcome"], "win");
  EXPECT_EQ(result["misses"], 0);
  EXPECT_EQ(result["events"], 1);
  EXPECT_TRUE(result["coins"].is_number_integer());
}

}  // namespace
}  // namespace runnertest
