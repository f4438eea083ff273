#pragma once

#include <cstdint>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/AudioMixer.h"
#include "audio/DevicePlaybackClock.h"

// A sound card on a wall clock of the test's own, in place of SDL's thread: it pulls a buffer of
// `bufferFrames` whenever its own crystal (`cardSpeed` times the wall clock: 1.001 runs 0.1 %
// fast) has played the last one, whatever the game loop's frames do, and stamps each pull the
// way the SDL device does, so what the listener hears follows the engine's own
// DevicePlaybackClock.
class SimulatedSoundCard : public engine::AudioDevice {
 public:
  explicit SimulatedSoundCard(double cardSpeed = 1.0, int rate = 48000, int bufferFrames = 512)
      : rate_(rate),
        bufferFrames_(bufferFrames),
        pullSeconds_(bufferFrames / (rate * cardSpeed)),
        clock_(rate, bufferFrames) {}

  int SampleRate() const override { return rate_; }
  bool Start(engine::AudioMixer& mixer, engine::Logger&) override {
    mixer_ = &mixer;
    buffer_.resize(static_cast<std::size_t>(bufferFrames_) * 2);
    return true;
  }
  double HeardFrames() const override { return clock_.HeardFrames(wall_); }

  // The wall clock moves on to `seconds`, with every pull due by then.
  void RunTo(double seconds) {
    while (nextPull_ <= seconds) {
      mixer_->Render(buffer_.data(), bufferFrames_);
      clock_.OnBufferRendered(nextPull_, mixer_->FramesRendered(), bufferFrames_);
      nextPull_ += pullSeconds_;
    }
    wall_ = seconds;
  }
  double Wall() const { return wall_; }

 private:
  int rate_;
  int bufferFrames_;
  double pullSeconds_;
  engine::DevicePlaybackClock clock_;
  engine::AudioMixer* mixer_ = nullptr;
  std::vector<float> buffer_;
  double wall_ = 0.0;
  double nextPull_ = 0.0;
};
