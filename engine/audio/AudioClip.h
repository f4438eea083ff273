#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Logger;

// Decoded sound: interleaved stereo float samples at the rate of the device that plays it.
// Clips are immutable once made and shared between sources (std::shared_ptr<const AudioClip>),
// so the mixer can read them from the device thread without locks.
class AudioClip {
 public:
  static constexpr int kChannels = 2;

  // Decodes a WAV, OGG Vorbis or FLAC file and resamples it to `deviceRate`. A file that is
  // missing or can't be decoded is logged with its name and gives an empty clip, which plays as
  // silence and ends at once: a broken file never stops the game.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path, int deviceRate,
                                               Logger& log);

  // A clip from samples in memory (synthesised sounds, tests). `samples` is interleaved with
  // `channels` channels at `sampleRate`: mono is copied to both sides, channels past the second
  // are dropped.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name,
                                                      std::span<const float> samples, int channels,
                                                      int sampleRate, int deviceRate);

  // An empty clip (what a failed load gives).
  static std::shared_ptr<const AudioClip> Empty(std::string name, int deviceRate);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  std::int64_t Frames() const { return static_cast<std::int64_t>(samples_.size()) / kChannels; }
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
  // Interleaved left, right.
  const std::vector<float>& Samples() const { return samples_; }
  bool IsEmpty() const { return samples_.empty(); }

  AudioClip(std::string name, std::vector<float> stereo, int sampleRate);

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
};

}  // namespace engine
