#pragma once

#include <cstdint>

#include "audio/AudioDevice.h"
#include "audio/DevicePlaybackClock.h"

namespace engine {

// The sound card through SDL2: float stereo at 48 kHz, pulled by SDL's audio thread.
//
// The buffer is 512 frames (about 10.7 ms at 48 kHz): small enough that a source's time, which
// moves a buffer at a time, stays within a frame of what the player sees at 60 fps, and large
// enough that desktop drivers don't underrun. SDL converts if the card wants another format, so
// clips are always decoded at SampleRate().
//
// What the listener hears is followed by a DevicePlaybackClock stamped in every callback on the
// steady clock, with one granted buffer taken as the queue behind the callback's own: SDL2
// reports no output latency beyond its buffer size, and what the platform adds past that (a
// Bluetooth headset) is the player's audio offset setting.
class SdlAudioDevice : public AudioDevice {
 public:
  explicit SdlAudioDevice(int sampleRate = 48000, int bufferFrames = 512);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int SampleRate() const override { return sampleRate_; }
  // Opens the default output and starts pulling. False, with the reason logged, when SDL has no
  // working audio (the system then runs on the headless device).
  bool Start(AudioMixer& mixer, Logger& log) override;
  // The buffer size SDL granted, in frames (0 before Start).
  int BufferFrames() const { return grantedFrames_; }
  double HeardFrames() const override;

 private:
  static void Callback(void* user, std::uint8_t* stream, int bytes);

  int sampleRate_;
  int bufferFrames_;
  int grantedFrames_ = 0;
  std::uint32_t device_ = 0;
  bool subsystemUp_ = false;
  AudioMixer* mixer_ = nullptr;
  DevicePlaybackClock clock_;
};

}  // namespace engine
