// The whole main scene headless: a song's two tracks become audible together, at the start of
// their clips, two seconds after the match starts, also when the previous match's tracks were
// paused part way. Read from the null audio device's journal, which the listener would hear.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TutorialMatch.h"
#include "audio/AudioDevice.h"
#include "audio/AudioEvent.h"
#include "audio/AudioSystem.h"
#include "audio/NullAudioDevice.h"
#include "core/Engine.h"
#include "match/UIGameplayControll.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "screens/UIControll.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kSongDelay = 2.0;
const char* const kTracks[] = {"Beat", "Voice"};

// When a track became audible after `from` and where in its clip it was then: the events of one
// frame are taken together, so a resume followed by a rewind in the same frame counts as a start
// at the rewound position.
struct Audible {
  double at = 0.0;
  float position = 0.0f;
};

std::optional<Audible> FirstAudible(const std::vector<engine::AudioEvent>& journal,
                                    const std::string& track, double from) {
  bool playing = false;
  std::optional<Audible> start;
  for (std::size_t i = 0; i < journal.size(); ++i) {
    const engine::AudioEvent& e = journal[i];
    if (e.source != track || e.time < from) continue;
    if (start && e.time > start->at) break;
    switch (e.kind) {
      case engine::AudioEventKind::Play:
      case engine::AudioEventKind::Resume:
        playing = true;
        if (!start) start = Audible{e.time, e.position};
        start->position = e.position;
        break;
      case engine::AudioEventKind::Seek:
        if (start) start->position = e.position;
        break;
      case engine::AudioEventKind::Pause:
      case engine::AudioEventKind::Stop:
        playing = false;
        start.reset();
        break;
      default:
        break;
    }
  }
  if (!playing) return std::nullopt;
  return start;
}

class MatchTracksStartTest : public testing::Test {
 protected:
  MatchTracksStartTest() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(5);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
    device = engine.GetSystem<engine::AudioSystem>()->HeadlessDevice();
    LoadTutorialMatch(engine, scene);
    engine.Step(kFrame);
  }

  // Steps until the match clock runs; the game time of the frame that started it.
  std::optional<double> WaitForMatchStart() {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      const double before = engine.GetTime().timeExact;
      engine.Step(kFrame);
      if (scene.driver->isPlayGame) return before;
    }
    return std::nullopt;
  }

  void ExpectTracksStartTogetherAtZero(double matchStart) {
    engine.StepSeconds(static_cast<float>(kSongDelay) + 0.5f);
    std::vector<Audible> starts;
    for (const char* track : kTracks) {
      SCOPED_TRACE(track);
      const std::optional<Audible> start = FirstAudible(device->Journal(), track, matchStart);
      ASSERT_TRUE(start.has_value()) << "the track never became audible";
      EXPECT_NEAR(start->at, matchStart + kSongDelay, 1.5 * kFrame);
      EXPECT_FLOAT_EQ(start->position, 0.0f);
      starts.push_back(*start);
    }
    EXPECT_DOUBLE_EQ(starts[0].at, starts[1].at);
  }

  engine::Engine engine;
  engine::NullAudioDevice* device = nullptr;
  game::SampleScene scene;
};

TEST_F(MatchTracksStartTest, BothTracksStartAtZeroTwoSecondsIntoTheFirstMatch) {
  ASSERT_NE(device, nullptr);
  const std::optional<double> start = WaitForMatchStart();
  ASSERT_TRUE(start.has_value()) << "the match never started";
  ExpectTracksStartTogetherAtZero(*start);
}

// The next match after tracks were paused part way: the tracks must not resume where they
// stopped, nor before the next song's two seconds have passed.
struct AfterPauseCase {
  const char* name;
  std::function<void(game::UIGameplayControll&)> leave;
};

class MatchTracksAfterPauseTest : public MatchTracksStartTest,
                                  public testing::WithParamInterface<AfterPauseCase> {};

TEST_P(MatchTracksAfterPauseTest, BothTracksStartAtZeroTwoSecondsIntoTheNextMatch) {
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(WaitForMatchStart().has_value());
  engine.StepSeconds(7.0f);
  game::UIGameplayControll& driver = *scene.driver;
  driver.PauseGame();
  ASSERT_FALSE(driver.isPlayGame) << "the pause was refused";
  engine.StepSeconds(1.0f);
  GetParam().leave(driver);
  const std::optional<double> next = WaitForMatchStart();
  ASSERT_TRUE(next.has_value()) << "the next match never started";
  ExpectTracksStartTogetherAtZero(*next);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, MatchTracksAfterPauseTest,
    testing::Values(AfterPauseCase{"Replay", [](game::UIGameplayControll& d) { d.Replay(); }},
                    AfterPauseCase{"HomeAndBack",
                                   [](game::UIGameplayControll& d) {
                                     d.ExitGame();
                                     game::UIControll::Ins->ActiveGamePlayUI();
                                   }}),
    [](const testing::TestParamInfo<AfterPauseCase>& info) { return info.param.name; });

}  // namespace
