// The whole main scene on a sound card that keeps its own time, 0.1 % fast, fed by frames of
// uneven length that the game steps with the window loop's cap: over a whole song, with a stall
// mid-song, a pause, a stall on the frame the match resumes and a revival, the match clock stays
// within a physics tick of the song the player hears (less the audio offset), and never runs
// backwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SimulatedSoundCard.h"
#include "TutorialMatch.h"
#include "audio/AudioGamePlay.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/GameplayArrowControll.h"
#include "match/ObjectPooler.h"
#include "match/UIGameplayControll.h"
#include "match/UIRecoverControll.h"
#include "prefs/PlayerPrefs.h"
#include "profile/AudioOffset.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "ui/Text.h"

namespace {

constexpr float kLongestFrame = 1.0f / 3.0f;  // what the window loop counts a long frame as
constexpr double kStall = 0.5;
constexpr double kTolerance = 0.020;
constexpr double kNoteSlack = 0.045;

class MatchClockFollowsSoundTest : public testing::TestWithParam<int> {
 protected:
  MatchClockFollowsSoundTest() {
    engine.Log().SetEcho(false);
    engine.Rng().Seed(5);
    auto card = std::make_unique<SimulatedSoundCard>(1.001);
    card_ = card.get();
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, std::move(card), {}});
    game::AudioOffset::Write(engine.GetSystem<engine::PlayerPrefs>()->Store(), GetParam());
    LoadTutorialMatch(engine, scene);
    Frame(1.0 / 60.0);
  }

  // One frame of the window loop: `wall` seconds pass, the card plays them all, the game steps
  // at most the longest frame.
  void Frame(double wall) {
    card_->RunTo(card_->Wall() + wall);
    engine.Step(std::min(static_cast<float>(wall), kLongestFrame));
  }
  void Frames(double seconds) {
    for (double t = 0.0; t < seconds;) {
      const double wall = frameLength(rng);
      Frame(wall);
      t += wall;
    }
  }

  // The clock at this frame's moment against the heard song less the offset; nothing while the
  // song is not playing in a running match. The clock stands at its last tick, which lags the
  // frame's moment by what the loop holds back for the next tick.
  std::optional<double> ClockError() const {
    if (!scene.driver->isPlayGame || game::AudioGamePlay::Ins == nullptr) return std::nullopt;
    const std::optional<double> heard = game::AudioGamePlay::Ins->audioBeast->HeardTime();
    if (!heard) return std::nullopt;
    const engine::Time& time = engine.GetTime();
    const double heldBack =
        time.timeExact - static_cast<double>(time.tickCount) * time.fixedDeltaTime;
    return scene.driver->Timer() + heldBack - (*heard - GetParam() / 1000.0);
  }

  // Where each falling note says the button line is, in seconds of fall: a note of chart time t
  // meets the line when the clock reads t, so the line lies (t - clock) of fall below it. Notes
  // within a tenth of a second of the line are left out: the buttons may have taken them.
  std::vector<double> LineFromNotes() const {
    std::vector<double> lines;
    const float clock = scene.driver->Timer();
    for (engine::GameObject* object : game::ObjectPooler::Instance->listP) {
      if (!object->ActiveInHierarchy()) continue;
      const auto* note = object->GetComponent<game::GameplayArrowControll>();
      if (note == nullptr || note->isStop || note->timeArrow == nullptr) continue;
      const double due = std::stod(note->timeArrow->text) / 1000.0;
      if (due - clock < 0.1) continue;
      const double fall = note->velocity * note->speed;  // world units per second
      if (fall > 0.0) lines.push_back(object->localPosition.y / fall - (due - clock));
    }
    return lines;
  }

  engine::Engine engine;
  SimulatedSoundCard* card_ = nullptr;
  game::SampleScene scene;
  std::mt19937 rng{17};
  std::uniform_real_distribution<double> frameLength{0.014, 0.019};
};

TEST_P(MatchClockFollowsSoundTest, StaysWithinATickOfTheHeardSongOverAWholeSong) {
  game::UIGameplayControll& driver = *scene.driver;
  // The tracks decode on a worker in real time while the loading steps wait for them.
  for (int i = 0; i < 6000 && !driver.isPlayGame; ++i) {
    if (!driver.IsSongAudioReady()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frames(1.0 / 60.0);
  }
  ASSERT_TRUE(driver.isPlayGame) << "the match never started";

  enum class Next { Stall, Pause, Revival, ToTheEnd } next = Next::Stall;
  bool comparable = false;  // the song played through the whole last frame
  std::optional<double> buttonLine;
  double worst = 0.0;
  int compared = 0;
  float last = driver.Timer();
  for (int frame = 0; frame < 60 * 120 && driver.WinGameStarts() == 0; ++frame) {
    const float timer = driver.Timer();
    if (next == Next::Stall && timer > 12.0f) {
      Frame(kStall);
      next = Next::Pause;
    } else if (next == Next::Pause && timer > 25.0f) {
      driver.PauseGame();
      ASSERT_FALSE(driver.isPlayGame) << "the pause was refused";
      Frames(2.0);
      driver.Resume();
      Frame(kStall);
      next = Next::Revival;
    } else if (next == Next::Revival && timer > 40.0f) {
      // A loss, and the revival a watched video earns: the offer's countdown stops, and the
      // match goes on after the 3-2-1.
      driver.RecoverGame();
      auto* offer = driver.RecoverUI->GetComponent<game::UIRecoverControll>();
      ASSERT_NE(offer, nullptr);
      offer->OnEnableTween.Kill();
      offer->fillCircleTween.Kill();
      Frames(4.0);
      driver.RecoveredGame();
      comparable = true;  // from the revival on the song plays again
      Frame(frameLength(rng));
      next = Next::ToTheEnd;
    } else {
      Frame(frameLength(rng));
    }
    EXPECT_GE(driver.Timer(), last) << "the clock ran backwards at " << last;
    last = driver.Timer();
    const std::optional<double> error = ClockError();
    if (error && comparable) {
      ++compared;
      worst = std::max(worst, std::abs(*error));
      ASSERT_LE(std::abs(*error), kTolerance) << "at match time " << driver.Timer();
    }
    comparable = error.has_value();
    for (const double line : LineFromNotes()) {
      if (!buttonLine) buttonLine = line;
      // A note spawns on the first tick past its spawn time, up to a tick late, and while the
      // clock catches up on a stall that tick is up to two ticks long.
      ASSERT_NEAR(line, *buttonLine, kNoteSlack) << "a note off its time at " << driver.Timer();
    }
  }
  EXPECT_EQ(next, Next::ToTheEnd) << "the song ended before every disturbance was tried";
  EXPECT_EQ(driver.WinGameStarts(), 1) << "the note phase did not end";
  EXPECT_GT(compared, 3500) << "the song was compared on too few frames; the clock ended at "
                            << driver.Timer();
  RecordProperty("worst_error_ms", std::to_string(worst * 1000.0));
  std::printf("worst clock error against the heard song: %.2f ms over %d frames\n", worst * 1000.0,
              compared);
}

INSTANTIATE_TEST_SUITE_P(AudioOffset, MatchClockFollowsSoundTest, testing::Values(0, 100),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Offset" + std::to_string(info.param) + "ms";
                         });

}  // namespace
