#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Logger;
class TrackDecoder;
class TrackStream;

// A sound at the rate of the device that plays it, in one of three forms:
// - decoded: interleaved stereo float samples in memory (sound effects, menu music);
// - streamed: a song track decoded while it plays by its TrackStream, which one source at a
//   time can play;
// - timed: only its length, read from the file's header, for the headless device that neither
//   decodes nor mixes. It plays as silence that takes exactly as long as the sound would.
// Clips are immutable once made and shared between sources (std::shared_ptr<const AudioClip>),
// so the mixer can read them from the device thread.
class AudioClip {
 public:
  static constexpr int kChannels = 2;

  // Decodes a WAV, OGG Vorbis or FLAC file and resamples it to `deviceRate`. A file that is
  // missing or can't be decoded is logged with its name and gives an empty clip, which plays as
  // silence and ends at once: a broken file never stops the game.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path, int deviceRate,
                                               Logger& log);
  // The file's length at `deviceRate` from its headers (AudioHeaderReader), nothing decoded; a
  // file that can't be opened is logged as by Load and gives an empty clip.
  static std::shared_ptr<const AudioClip> Timed(const std::filesystem::path& path, int deviceRate,
                                                Logger& log);
  // Opens the file and starts decoding it ahead on a stream of its own; failures as by Timed.
  static std::shared_ptr<const AudioClip> Stream(const std::filesystem::path& path, int deviceRate,
                                                 Logger& log);
  // A streamed clip over any decoder (tests hold one back to starve the stream).
  static std::shared_ptr<const AudioClip> Stream(std::string name,
                                                 std::unique_ptr<TrackDecoder> decoder,
                                                 int deviceRate);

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
  std::int64_t Frames() const { return frames_; }
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
  // Interleaved left, right; empty unless the clip is decoded.
  const std::vector<float>& Samples() const { return samples_; }
  // The stream of a streamed clip, else nullptr.
  TrackStream* Streamed() const { return stream_.get(); }
  bool IsEmpty() const { return frames_ == 0; }

  AudioClip(std::string name, std::vector<float> stereo, int sampleRate);
  AudioClip(std::string name, std::int64_t frames, std::shared_ptr<TrackStream> stream,
            int sampleRate);

 private:
  std::string name_;
  std::vector<float> samples_;
  std::shared_ptr<TrackStream> stream_;
  std::int64_t frames_;
  int sampleRate_;
};

}  // namespace engine
