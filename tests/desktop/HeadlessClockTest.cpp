// The whole main scene headless, on the null device whose sound time is game time: the audio
// offset holds the match back by its value (the music still starts two seconds after the match,
// when the clock reads minus the offset, and every note spawns, and so meets the buttons, that
// much later in the music), and a
// match played twice with the same seed gives the same sound journal and the same results.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TutorialMatch.h"
#include "audio/AudioEvent.h"
#include "audio/AudioSystem.h"
#include "audio/NullAudioDevice.h"
#include "core/Engine.h"
#include "match/UIGameplayControll.h"
#include "prefs/PlayerPrefs.h"
#include "profile/AudioOffset.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"

namespace {

constexpr float kTick = 0.02f;  // one physics tick per frame: a frame's time is its tick's

// Tutorial on normal with auto-play, from the launch to `seconds` into the match.
struct HeadlessMatch {
  explicit HeadlessMatch(int offsetMs, float seconds) {
    engine.Log().SetEcho(false);
    engine.Rng().Seed(5);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
    game::AudioOffset::Write(engine.GetSystem<engine::PlayerPrefs>()->Store(), offsetMs);
    LoadTutorialMatch(engine, scene);
    engine.Step(kTick);  // the load is carried out at the end of the frame
    game::UIGameplayControll& driver = *scene.driver;
    for (int frame = 0; frame < 60 * 50 && !driver.isPlayGame; ++frame) engine.Step(kTick);
    const double start = engine.GetTime().timeExact;
    matchStart = start;
    int spawned = driver.SumNote();
    while (engine.GetTime().timeExact - start < seconds) {
      engine.Step(kTick);
      const double now = engine.GetTime().timeExact;
      if (!beatStart && TrackPlaying("Beat")) {
        beatStart = now;
        clockAtBeatStart = driver.Timer();
      }
      for (; spawned < driver.SumNote(); ++spawned) spawns.push_back(now);
    }
  }

  bool TrackPlaying(const std::string& track) const {
    for (const engine::AudioEvent& e : Journal()) {
      if (e.source == track && e.kind == engine::AudioEventKind::Play) return true;
    }
    return false;
  }
  const std::vector<engine::AudioEvent>& Journal() const {
    return engine.GetSystem<engine::AudioSystem>()->HeadlessDevice()->Journal();
  }
  // Player spawns after the music started, in seconds of music.
  std::vector<double> SpawnsInMusic() const {
    std::vector<double> out;
    for (const double at : spawns) {
      if (beatStart && at > *beatStart) out.push_back(at - *beatStart);
    }
    return out;
  }

  engine::Engine engine;
  game::SampleScene scene;
  double matchStart = 0.0;  // the frame of the start step
  std::optional<double> beatStart;
  float clockAtBeatStart = 0.0f;
  std::vector<double> spawns;  // game time of each player spawn
};

TEST(HeadlessClockTest, TheAudioOffsetMovesTheClockAndEveryNoteLaterByItsValue) {
  const HeadlessMatch base(0, 30.0f);
  ASSERT_TRUE(base.beatStart.has_value()) << "the song never started";
  EXPECT_NEAR(base.clockAtBeatStart, 0.0f, kTick);
  const std::vector<double> baseSpawns = base.SpawnsInMusic();
  ASSERT_GT(baseSpawns.size(), 10u) << "too few notes to compare";
  for (const int offset : {100, -100, 300}) {
    SCOPED_TRACE("offset " + std::to_string(offset) + " ms");
    const HeadlessMatch late(offset, 30.0f);
    ASSERT_TRUE(late.beatStart.has_value());
    EXPECT_NEAR(late.clockAtBeatStart, -offset / 1000.0f, kTick);
    // The song still starts two seconds after the match: the clock starts that much lower.
    EXPECT_NEAR(*late.beatStart - late.matchStart, *base.beatStart - base.matchStart, 1e-9);
    const std::vector<double> spawns = late.SpawnsInMusic();
    // Compared from the end: a negative offset spawns more notes before the music.
    ASSERT_GE(spawns.size(), baseSpawns.size() - 1);
    const std::size_t n = std::min(spawns.size(), baseSpawns.size()) - 2;
    for (std::size_t k = 1; k <= n; ++k) {
      const double shift = spawns[spawns.size() - 1 - k] - baseSpawns[baseSpawns.size() - 1 - k];
      ASSERT_NEAR(shift, offset / 1000.0, 1.5 * kTick) << "spawn " << k << " from the end";
    }
  }
}

TEST(HeadlessClockTest, AMatchPlayedTwiceSoundsAndScoresTheSame) {
  const HeadlessMatch first(0, 30.0f);
  const HeadlessMatch second(0, 30.0f);
  ASSERT_EQ(first.Journal().size(), second.Journal().size());
  for (std::size_t i = 0; i < first.Journal().size(); ++i) {
    ASSERT_EQ(engine::ToString(first.Journal()[i]), engine::ToString(second.Journal()[i]));
  }
  EXPECT_EQ(first.spawns, second.spawns);
  EXPECT_EQ(first.scene.driver->Score(), second.scene.driver->Score());
  EXPECT_EQ(first.scene.driver->Misses(), second.scene.driver->Misses());
  EXPECT_GT(first.scene.driver->Score(), 0);
}

}  // namespace
