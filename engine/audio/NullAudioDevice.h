#pragma once

#include <cstdint>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/AudioEvent.h"

namespace engine {

// The headless device: the mix advances with the game clock, exactly the frames of game time
// that passed (rounded per call from a running total, so it never drifts), and nothing is
// played. It keeps a journal of what the sources did.
//
// Timed (the headless runner): sources only take their time. Clips are read for their length
// from the file's header, nothing is decoded and no sample is summed, so a match's sound costs
// next to nothing. Mixed (tests that listen): clips are decoded and the mix is rendered on the
// game thread as a sound card would, and on request kept.
class NullAudioDevice : public AudioDevice {
 public:
  enum class Sound { Timed, Mixed };

  explicit NullAudioDevice(int sampleRate = 48000, Sound sound = Sound::Timed)
      : sampleRate_(sampleRate), sound_(sound) {}

  int SampleRate() const override { return sampleRate_; }
  bool Start(AudioMixer& mixer, Logger& log) override;
  void AdvanceTo(double gameSeconds) override;
  void Record(const AudioEvent& event) override { journal_.push_back(event); }
  // Nothing is queued: what was rendered counts as heard.
  double HeardFrames() const override;
  bool FollowsGameClock() const override { return true; }
  bool Mixes() const override { return sound_ == Sound::Mixed; }

  const std::vector<AudioEvent>& Journal() const { return journal_; }
  void ClearJournal() { journal_.clear(); }
  // Keeps every rendered frame (interleaved stereo) from now on; Mixed only.
  void StartCapture() { capturing_ = true; }
  const std::vector<float>& Captured() const { return captured_; }
  void ClearCaptured() { captured_.clear(); }

 private:
  int sampleRate_;
  Sound sound_;
  AudioMixer* mixer_ = nullptr;
  bool started_ = false;  // the first AdvanceTo only sets the origin
  double origin_ = 0.0;
  std::int64_t rendered_ = 0;
  std::vector<float> buffer_;
  std::vector<AudioEvent> journal_;
  bool capturing_ = false;
  std::vector<float> captured_;
};

}  // namespace engine
