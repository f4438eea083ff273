// The real executable in a window on SDL's offscreen video driver with SDL's file-writing audio
// driver, playing Tutorial on normal with auto-play: the screenshot shows the lane buttons, the
// notes where the chart puts them and the health bar; the sound file is silent between the
// match start and the song, and sounds once the song plays.
//
// The match starts when the start-up and loading chain are done, which the test cannot fix in
// advance: it reads the start from the analytics file (the same real clock the timed flags use)
// and picks a screenshot time in a stretch of the chart where a note is always falling. The
// match clock follows the sound card, so where the notes are is read from the clock the game
// logs with its screenshot.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "match/LaneLayout.h"
#include "sdl_video/Letterbox.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = SINGBACK_CONTENT_DIR;
// Notes of both sides every 0.6 s from 24 s to 33 s of the song, no holds: any moment in it has
// a note in flight, though not always in the open stretch of the lanes. Aimed at its middle; the
// start-up may move it by seconds either way.
constexpr double kAimedSongTime = 28.5;
constexpr double kUsualMatchStart = 14.5;  // after the start-up scene's seven seconds
constexpr double kSongDelay = 2.0;         // the tracks start this long after the match

// Canvas geometry of the match screen (MatchStageBuilder): y up from the bottom.
constexpr float kButtonRowY = 150.0f;
constexpr float kLaneSpacing = 140.0f;
constexpr float kButtonSize = 110.0f;
constexpr float kBarY = 1000.0f;
constexpr float kBarWidth = 600.0f;
// A note's head is found within this many canvas pixels of where the clock puts it: a frame
// and a physics tick at the chart's fall speed, and some.
constexpr float kPositionTolerance = 80.0f;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb Hex(const std::string& text) {
  const unsigned long v = std::stoul(text.substr(1, 6), nullptr, 16);
  return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
          static_cast<int>(v & 0xff)};
}

bool Near(Rgb a, Rgb b, int tolerance = 24) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A note's arrow has a lighter core, which nothing else on the stage in the lane's colour has.
Rgb Lighter(Rgb c) {
  auto lerp = [](int a) { return static_cast<int>(std::lround(a + (255 - a) * 0.45)); };
  return {lerp(c.r), lerp(c.g), lerp(c.b)};
}

// The art generator dims the opponent's notes towards the skin's shade.
Rgb OpponentColour(Rgb c) {
  const Rgb shade = Hex("#4b4670");
  auto lerp = [](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * 0.35)); };
  return {lerp(c.r, shade.r), lerp(c.g, shade.g), lerp(c.b, shade.b)};
}

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  Rgb At(int x, int y) const {
    const auto i = static_cast<std::size_t>((y * width + x) * 3);
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

std::optional<Image> LoadPng(const fs::path& file) {
  Image image;
  int channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels(
      stbi_load(file.c_str(), &image.width, &image.height, &channels, 3), stbi_image_free);
  if (pixels == nullptr) return std::nullopt;
  image.rgb.assign(pixels.get(), pixels.get() + image.width * image.height * 3);
  return image;
}

struct ChartNote {
  double time = 0.0;  // seconds of the song
  int lane = 0;
  bool player = false;
};

struct Chart {
  double speed = 1.0;
  std::vector<ChartNote> notes;
};

// Sections with mustHitSection give lanes 0-3 to the player and 4-7 to the opponent, and the
// other way round without it.
Chart ReadChart(const fs::path& file) {
  std::ifstream in(file);
  const auto song = nlohmann::json::parse(in)["song"];
  Chart chart;
  chart.speed = song["speed"].get<double>();
  for (const auto& section : song["notes"]) {
    const bool mustHit = section["mustHitSection"].get<bool>();
    for (const auto& note : section["sectionNotes"]) {
      const int code = note[1].get<int>();
      chart.notes.push_back({note[0].get<double>() / 1000.0, code % 4, mustHit != (code > 3)});
    }
  }
  return chart;
}

// The match clock the game logged when it took its screenshot.
std::optional<double> ScreenshotClock(const fs::path& log) {
  static constexpr std::string_view kLine = "Match clock at the screenshot: ";
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const auto at = line.find(kLine);
    if (at != std::string::npos) return std::stod(line.substr(at + kLine.size()));
  }
  return std::nullopt;
}

// Real seconds at which the match started, from the analytics events of the run.
std::optional<double> MatchStart(const fs::path& events) {
  std::ifstream in(events);
  std::string line;
  while (std::getline(in, line)) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object() && event["event"] == "level_start_Tutorial")
      return event["time"].get<double>();
  }
  return std::nullopt;
}

// RMS of interleaved float stereo in windows of `frames`.
std::vector<double> WindowRms(const std::vector<float>& samples, std::size_t frames) {
  std::vector<double> rms;
  const std::size_t step = frames * 2;
  for (std::size_t at = 0; at + step <= samples.size(); at += step) {
    double sum = 0.0;
    for (std::size_t i = at; i < at + step; ++i) sum += double(samples[i]) * samples[i];
    rms.push_back(std::sqrt(sum / static_cast<double>(step)));
  }
  return rms;
}

// One run of the game shared by the tests below: it takes tens of seconds.
class DesktopRunTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = std::make_unique<Run>();
    Run& r = *run_;
    r.folder = fs::temp_directory_path() / ("singback-desktop-" + std::to_string(::getpid()));
    fs::remove_all(r.folder);
    fs::create_directories(r.folder);
    r.screenshotAt = kUsualMatchStart + kSongDelay + kAimedSongTime;
    const fs::path audio = r.folder / "audio.raw";
    char quit[32];
    std::snprintf(quit, sizeof quit, "%.3f", r.screenshotAt + 1.0);
    char shot[32];
    std::snprintf(shot, sizeof shot, "%.3f", r.screenshotAt);
    // A disk delay of about one buffer (512 frames at 48 kHz) keeps the audio thread at the
    // pace of a sound card, which the match clock follows. In a sanitizer build the video
    // drivers' own leftovers must not fail the game's exit status.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk "
        "SDL_DISKAUDIODELAY=10 SDL_DISKAUDIOFILE='" +
        audio.string() + "' '" + SINGBACK_EXE + "' --autoplay --song Tutorial --difficulty 1 " +
        "--data-dir '" + (r.folder / "data").string() + "' --screenshot " + shot + " '" +
        (r.folder / "shot.png").string() + "' --quit-after " + quit + " >'" +
        (r.folder / "log.txt").string() + "' 2>&1";
    r.status = std::system(command.c_str());
    r.start = MatchStart(r.folder / "data" / "analytics.jsonl");
    r.screenshotClock = ScreenshotClock(r.folder / "log.txt");
    r.image = LoadPng(r.folder / "shot.png");
    if (fs::exists(audio)) {
      r.samples.resize(fs::file_size(audio) / sizeof(float));
      std::ifstream(audio, std::ios::binary)
          .read(reinterpret_cast<char*>(r.samples.data()),
                static_cast<std::streamsize>(r.samples.size() * sizeof(float)));
    }
  }
  static void TearDownTestSuite() {
    if (!HasFailure()) fs::remove_all(run_->folder);
    run_.reset();
  }

  void SetUp() override {
    ASSERT_EQ(run_->status, 0) << "see " << (run_->folder / "log.txt");
    ASSERT_TRUE(run_->image.has_value()) << "no screenshot";
    const auto skins = nlohmann::json::parse(
        std::ifstream(fs::path(SINGBACK_SOURCE_DIR) / "content/art/arrows.json"))["skins"];
    for (std::size_t k = 0; k < 4; ++k) lanes[k] = Hex(skins[0]["lanes"][k].get<std::string>());
  }

  const Image& Shot() const { return *run_->image; }
  engine::Letterbox Box() const {
    return engine::Letterbox(static_cast<float>(Shot().width), static_cast<float>(Shot().height));
  }
  // The screenshot's pixel at a canvas point.
  Rgb CanvasPixel(float x, float y) const {
    const engine::Vec2 p = Box().CanvasToTarget({x, y});
    return Shot().At(std::clamp(static_cast<int>(p.x), 0, Shot().width - 1),
                     std::clamp(static_cast<int>(p.y), 0, Shot().height - 1));
  }
  static float LaneX(int lane) { return 960.0f + (static_cast<float>(lane) - 1.5f) * kLaneSpacing; }

  // Share of the square around a canvas point whose pixels are near `colour`.
  double Share(float cx, float cy, float size, Rgb colour) const {
    int near = 0, all = 0;
    for (float y = cy - size / 2; y < cy + size / 2; y += 2.0f) {
      for (float x = cx - size / 2; x < cx + size / 2; x += 2.0f) {
        ++all;
        if (Near(CanvasPixel(x, y), colour)) ++near;
      }
    }
    return all > 0 ? static_cast<double>(near) / all : 0.0;
  }

  struct Run {
    fs::path folder;
    double screenshotAt = 0.0;
    int status = -1;
    std::optional<double> start;
    std::optional<double> screenshotClock;
    std::optional<Image> image;
    std::vector<float> samples;
  };
  static std::unique_ptr<Run> run_;
  Rgb lanes[4];
};

std::unique_ptr<DesktopRunTest::Run> DesktopRunTest::run_;

TEST_F(DesktopRunTest, TheFourLaneButtonsShowTheirArrowsOnTheButtonRow) {
  for (int lane = 0; lane < 4; ++lane) {
    SCOPED_TRACE("lane " + std::to_string(lane));
    // The equipped skin's arrow in the lane's colour; a pressed button shrinks a little, and a
    // note passing over covers part of it.
    EXPECT_GT(Share(LaneX(lane), kButtonRowY, kButtonSize, lanes[lane]), 0.06);
    for (int other = 0; other < 4; ++other) {
      if (other == lane) continue;
      EXPECT_LT(Share(LaneX(lane), kButtonRowY, kButtonSize, lanes[other]), 0.02);
    }
  }
  // The stage beside the row has none of the lane colours.
  for (const Rgb colour : lanes) EXPECT_LT(Share(300.0f, kButtonRowY, kButtonSize, colour), 0.01);
}

TEST_F(DesktopRunTest, NotesFallInTheirLanesWhereTheMatchClockPutsThem) {
  ASSERT_TRUE(run_->start.has_value()) << "the match start is not in the analytics events";
  const Chart chart = ReadChart(kContent / "songs/Tutorial/Tutorial.json");
  ASSERT_TRUE(run_->screenshotClock.has_value()) << "the game logged no match clock with its shot";
  const double songTime = *run_->screenshotClock;
  ASSERT_GT(songTime, 24.0) << "the match started unusually late; the aimed stretch was missed";
  ASSERT_LT(songTime, 33.0) << "the match started unusually early; the aimed stretch was missed";
  // Canvas pixels a second: the lanes' own rule for the chart's speed.
  const float fall = game::LaneLayout::For(static_cast<float>(chart.speed)).screenSpeed;
  // Heads wholly on the canvas and clear of the buttons they are hit on.
  const float lowest = kButtonRowY + kButtonSize + kPositionTolerance;
  const float highest = 1080.0f - 60.0f - kPositionTolerance;

  int expected = 0;
  for (int lane = 0; lane < 4; ++lane) {
    SCOPED_TRACE("lane " + std::to_string(lane));
    const Rgb colours[2] = {OpponentColour(lanes[lane]), lanes[lane]};
    // Runs of the side's colour down the lane's middle, as canvas heights.
    for (const bool player : {false, true}) {
      std::vector<float> found;
      float runStart = -1.0f, last = -1.0f;
      for (float y = lowest - kPositionTolerance; y <= 1080.0f; y += 1.0f) {
        bool hit = false;
        for (float dx : {-12.0f, 0.0f, 12.0f})
          hit = hit || Near(CanvasPixel(LaneX(lane) + dx, y), colours[player]);
        if (hit) {
          if (runStart < 0.0f || y - last > 8.0f) {
            if (runStart >= 0.0f) found.push_back((runStart + last) / 2.0f);
            runStart = y;
          }
          last = y;
        }
      }
      if (runStart >= 0.0f) found.push_back((runStart + last) / 2.0f);
      std::erase_if(found, [&](float f) {
        return Share(LaneX(lane), f, 80.0f, Lighter(colours[player])) < 0.02;
      });

      std::vector<float> due;
      for (const ChartNote& note : chart.notes) {
        if (note.lane != lane || note.player != player) continue;
        due.push_back(kButtonRowY + static_cast<float>(note.time - songTime) * fall);
      }
      for (const float y : due) {
        if (y < lowest || y > highest) continue;
        ++expected;
        const bool seen = std::any_of(found.begin(), found.end(), [y](float f) {
          return std::abs(f - y) <= kPositionTolerance;
        });
        EXPECT_TRUE(seen) << (player ? "player" : "opponent") << " note due at canvas height " << y;
      }
      for (const float f : found) {
        if (f < lowest || f > highest) continue;
        const bool explained = std::any_of(
            due.begin(), due.end(), [f](float y) { return std::abs(f - y) <= kPositionTolerance; });
        EXPECT_TRUE(explained) << (player ? "player" : "opponent") << " colour at canvas height "
                               << f << " where the chart has no note";
      }
    }
  }
  // The clock follows the sound card, whose pace is not the wall clock's, so the picture may be
  // taken while no note crosses the open stretch of the lanes (a note every 0.6 s, the stretch 0.4
  // s of fall): it then shows that no note colour is there at all.
  RecordProperty("notes_due_in_the_open_stretch", expected);
}

TEST_F(DesktopRunTest, TheHealthBarShowsTheOpponentsLeadFromTheLeftAndThePlayersShareAfter) {
  const Rgb opponent{230, 51, 77};  // (0.9, 0.2, 0.3)
  const Rgb player{64, 217, 115};   // (0.25, 0.85, 0.45)
  // The portraits cover the bar's ends.
  std::string pattern;
  for (float x = 960.0f - kBarWidth / 2 + 45.0f; x <= 960.0f + kBarWidth / 2 - 45.0f; x += 4.0f) {
    const Rgb c = CanvasPixel(x, kBarY);
    pattern += Near(c, opponent, 30) ? 'o' : Near(c, player, 30) ? 'p' : '?';
  }
  SCOPED_TRACE(pattern);
  EXPECT_EQ(pattern.find('?'), std::string::npos);
  // At most one boundary, opponent first.
  const auto firstPlayer = pattern.find('p');
  ASSERT_NE(firstPlayer, std::string::npos) << "the player has no share of the bar";
  EXPECT_EQ(pattern.find('o', firstPlayer), std::string::npos);
  // Nothing of the bar's colours just above or below it.
  for (const float y : {kBarY + 30.0f, kBarY - 30.0f}) {
    EXPECT_FALSE(Near(CanvasPixel(960.0f, y), player, 30));
    EXPECT_FALSE(Near(CanvasPixel(960.0f, y), opponent, 30));
  }
}

TEST_F(DesktopRunTest, TheSoundIsSilentBetweenTheMatchStartAndTheSongAndSoundsAfter) {
  constexpr std::size_t kWindow = 2400;  // 50 ms of 48 kHz
  const std::vector<double> rms = WindowRms(run_->samples, kWindow);
  ASSERT_FALSE(rms.empty()) << "no sound file was written";
  // A match opened from the command line silences the menu music at once, so the file is silent
  // until the song's first beat, which comes two seconds after the match starts (start-up and
  // loading come before that).
  std::size_t songStart = 0;
  while (songStart < rms.size() && rms[songStart] < 1e-4) ++songStart;
  const double silentSeconds = static_cast<double>(songStart * kWindow) / 48000.0;
  EXPECT_GT(silentSeconds, 5.0) << "no silence before the song";
  ASSERT_LT(songStart + 40, rms.size()) << "nothing was written after the silence";
  // The song from its first beat on: two seconds of sound, never a silent window.
  for (std::size_t i = songStart; i < songStart + 40; ++i)
    EXPECT_GT(rms[i], 0.01) << "window " << i;
}

}  // namespace
