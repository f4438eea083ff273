/*
 * Encodes a buffer as a stereo Ogg Vorbis file through libsndfile, creating the folder first and
 * throwing with the path on failure.
 */
#include "OggWriter.h"

#include <sndfile.h>

#include <memory>
#include <stdexcept>

namespace songgen {
namespace {

// Moderate quality: the tracks are synthetic and clean, and encoding time is what CI pays.
constexpr double kVorbisQuality = 0.3;
constexpr sf_count_t kChunkFrames = 8192;

// Lets unique_ptr close the file on every way out, including a throw.
struct SndfileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

}  // namespace

void WriteOgg(const std::filesystem::path& path, const AudioBuffer& buffer) {
  SF_INFO info{};
  info.samplerate = buffer.Rate();
  info.channels = 2;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  std::filesystem::create_directories(path.parent_path());
  std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_WRITE, &info));
  if (!file) {
    // There is no handle to ask after a failed open, so the error is read with a null one.
    throw std::runtime_error(path.string() + ": cannot be written: " + sf_strerror(nullptr));
  }
  double quality = kVorbisQuality;
  // Must come before the first write, when the encoder is set up.
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  const float* data = buffer.Samples().data();
  const sf_count_t frames = static_cast<sf_count_t>(buffer.Frames());
  for (sf_count_t done = 0; done < frames;) {
    const sf_count_t n = std::min(kChunkFrames, frames - done);
    // Counts are in frames, but data points to floats, two per frame. 20000 frames go out as 8192,
    // 8192 and 3616.
    if (sf_writef_float(file.get(), data + done * 2, n) != n) {
      throw std::runtime_error(path.string() + ": write failed: " + sf_strerror(file.get()));
    }
    done += n;
  }
}

}  // namespace songgen
