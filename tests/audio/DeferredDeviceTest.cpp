// A sound device opened after the first frame, or one that stops pulling for a while: nothing is
// lost by the wait.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace {

constexpr int kRate = 48000;

// Pulls only when the test says, like a sound card's thread; can refuse to open.
class PulledDevice : public engine::AudioDevice {
 public:
  explicit PulledDevice(bool opens) : opens_(opens) {}
  int SampleRate() const override { return kRate; }
  bool Start(engine::AudioMixer& mixer, engine::Logger&) override {
    ++starts;
    mixer_ = &mixer;
    return opens_;
  }
  double HeardFrames() const override { return 0.0; }
  // Needs an earlier Start, which is what sets mixer_. The buffer holds two floats per frame, so
  // 512 frames come back as 1024 samples.
  std::vector<float> Pull(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer_->Render(out.data(), frames);
    return out;
  }
  int starts = 0;

 private:
  bool opens_;
  engine::AudioMixer* mixer_ = nullptr;
};

class DeferredDevice : public ::testing::Test {
 protected:
  DeferredDevice() {
    engine.Log().SetEcho(false);
    // Capture begins before a test adds the audio system, so whatever StartDevice logs is there to
    // be counted.
    engine.Log().StartCapture();
  }
  engine::AudioSystem& Audio(bool opens) {
    auto owned = std::make_unique<PulledDevice>(opens);
    // The raw pointer is taken before the move, which leaves owned null. The system owns the
    // device from then on, and device only borrows it.
    device = owned.get();
    return engine.AddSystem<engine::AudioSystem>(engine, std::move(owned), false);
  }
  engine::Engine engine;
  PulledDevice* device = nullptr;
};

TEST_F(DeferredDevice, OpensOnlyWhenAskedAndPlaysWhatStartedMeanwhileFromItsBeginning) {
  engine::AudioSystem& audio = Audio(true);
  auto& source = engine.CreateObject("menu").AddComponent<engine::AudioSource>();
  std::vector<float> samples(kRate * 2, 0.5f);
  // Two samples make one stereo frame. Its value differs from the rest, so a start even one frame
  // late would show 0.5 at heard[0].
  std::fill(samples.begin(), samples.begin() + 2, 0.25f);  // the clip's first frame
  source.SetClip(engine::AudioClip::FromSamples("menu", samples, 2, kRate, kRate));
  source.Play();
  engine.StepFrames(3);
  EXPECT_EQ(device->starts, 0);
  EXPECT_FALSE(audio.DeviceStarted());
  EXPECT_FLOAT_EQ(source.Time(), 0.0f) << "no time passes before anything can be heard";

  audio.StartDevice();
  // The second call must not open the device again: starts counts each Start and has to stay at 1.
  audio.StartDevice();
  EXPECT_EQ(device->starts, 1);
  EXPECT_EQ(audio.HeadlessDevice(), nullptr);
  const std::vector<float> heard = device->Pull(512);
  EXPECT_FLOAT_EQ(heard[0], 0.25f);
  // Samples are interleaved, so index 2 is the left channel of the second frame.
  EXPECT_FLOAT_EQ(heard[2], 0.5f);
  EXPECT_NEAR(source.Time(), 512.0 / kRate, 1e-6);
}

TEST_F(DeferredDevice, ADeviceThatWillNotOpenLeavesTheGameOnTheNullDevice) {
  engine::AudioSystem& audio = Audio(false);
  audio.StartDevice();
  ASSERT_NE(audio.HeadlessDevice(), nullptr);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "without sound"), 1);
  engine.StepFrames(2);  // the null device follows the game clock from here
}

TEST_F(DeferredDevice, ADeviceThatStopsPullingIsLoggedOnceAndGetsTheLatestWordsWhenItPullsAgain) {
  engine::AudioSystem& audio = Audio(true);
  audio.StartDevice();
  auto& source = engine.CreateObject("menu").AddComponent<engine::AudioSource>();
  source.SetClip(
      engine::AudioClip::FromSamples("menu", std::vector<float>(kRate * 2, 0.5f), 2, kRate, kRate));
  // Far more commands than the queue holds, while nothing pulls.
  for (std::size_t i = 0; i < engine::AudioMixer::kQueuedCommands; ++i) {
    // Even passes set volume 0 and mute, odd ones volume 1 and unmute: two calls a pass, twice
    // kQueuedCommands in all.
    source.SetVolume(i % 2 == 0 ? 0.0f : 1.0f);
    source.SetMute(i % 2 == 0);
  }
  // 0.5 is a volume the loop never sets, so the sound heard later can only come from this last
  // call.
  source.SetVolume(0.5f);
  source.SetMute(false);
  source.Play();
  // The game side already answers that it plays, though nothing has been rendered yet.
  EXPECT_TRUE(source.IsPlaying());
  engine.StepFrames(3);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning,
                                                 "not taking the mixer's commands in time"),
            1);

  // The order matters: this pull makes room in the queue, the step sends what was held back, and
  // only the next pull can sound it.
  device->Pull(512);     // what was queued
  engine.StepFrames(1);  // the held-back words go out
  const std::vector<float> heard = device->Pull(512);
  // Clip value 0.5 times volume 0.5 gives 0.25, in all 1024 samples. An older volume, a mute or a
  // late start would break the equality.
  EXPECT_EQ(heard, std::vector<float>(1024, 0.25f));
  // 1024 frames were pulled but the source moved only 512, because its Play had not reached the
  // mixer in the first pull.
  EXPECT_NEAR(source.Time(), 512.0 / kRate, 1e-6);
  engine.StepFrames(3);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "in time"), 1);
}

}  // namespace
