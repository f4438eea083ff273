#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "audio/TrackDecoder.h"

struct sf_private_tag;

namespace engine {

// A WAV, OGG Vorbis or FLAC file through libsndfile, read in pieces.
class SndFileDecoder : public TrackDecoder {
 public:
  // The opened file, or nullptr with the reason in `error`. Opening reads the header only.
  static std::unique_ptr<SndFileDecoder> Open(const std::filesystem::path& path,
                                              std::string& error);
  ~SndFileDecoder() override;
  SndFileDecoder(const SndFileDecoder&) = delete;
  SndFileDecoder& operator=(const SndFileDecoder&) = delete;

  int SampleRate() const override { return rate_; }
  int Channels() const override { return channels_; }
  std::int64_t Frames() const override { return frames_; }
  bool Seek(std::int64_t frame) override;
  std::int64_t Read(float* out, std::int64_t frames) override;

 private:
  SndFileDecoder(sf_private_tag* file, int rate, int channels, std::int64_t frames)
      : file_(file), rate_(rate), channels_(channels), frames_(frames) {}

  sf_private_tag* file_;  // closed by the destructor
  int rate_;
  int channels_;
  std::int64_t frames_;
};

}  // namespace engine
