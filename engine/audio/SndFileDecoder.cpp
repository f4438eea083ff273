/*
 * Wraps a libsndfile handle that Open checks before handing it to an object, which then closes it.
 */
#include "audio/SndFileDecoder.h"

#include <sndfile.h>

namespace engine {

std::unique_ptr<SndFileDecoder> SndFileDecoder::Open(const std::filesystem::path& path,
                                                     std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    // With no handle to ask, a null one yields the error of the failed open.
    error = sf_strerror(nullptr);
    return nullptr;
  }
  if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
    // No object owns the handle yet, so it is closed here.
    sf_close(file);
    error = "no usable format";
    return nullptr;
  }
  return std::unique_ptr<SndFileDecoder>(
      new SndFileDecoder(file, info.samplerate, info.channels, info.frames));
}

SndFileDecoder::~SndFileDecoder() {
  sf_close(file_);
}

bool SndFileDecoder::Seek(std::int64_t frame) {
  return sf_seek(file_, frame, SEEK_SET) == frame;
}

std::int64_t SndFileDecoder::Read(float* out, std::int64_t frames) {
  // Counts are in frames, so `out` must hold frames times channels floats.
  const sf_count_t read = sf_readf_float(file_, out, frames);
  return read < 0 ? 0 : read;
}

}  // namespace engine
