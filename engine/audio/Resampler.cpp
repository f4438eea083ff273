/*
 * Resamples by walking the output frames and interpolating each channel between the input frames
 * around the matching position.
 */
#include "audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

std::vector<float> ResampleStereo(std::span<const float> stereo, int fromRate, int toRate) {
  const auto inFrames = static_cast<std::int64_t>(stereo.size() / 2);
  if (fromRate == toRate || inFrames == 0 || fromRate <= 0 || toRate <= 0) {
    // The end is rounded down to whole frames, dropping an unpaired last sample.
    return {stereo.begin(), stereo.begin() + inFrames * 2};
  }
  const auto outFrames =
      static_cast<std::int64_t>(std::llround(static_cast<double>(inFrames) * toRate / fromRate));
  std::vector<float> out(static_cast<std::size_t>(outFrames) * 2);
  const double step = static_cast<double>(fromRate) / toRate;
  auto at = [&](std::int64_t frame, int channel) {
    // The curve reads one frame before and two after, so the edge frames repeat beyond the ends.
    frame = std::clamp<std::int64_t>(frame, 0, inFrames - 1);
    return stereo[static_cast<std::size_t>(frame * 2 + channel)];
  };
  for (std::int64_t i = 0; i < outFrames; ++i) {
    // From 44100 to 48000 the step is 0.91875: output frame 2 sits at 1.8375, so base is 1 and t
    // 0.8375.
    const double pos = static_cast<double>(i) * step;
    const auto base = static_cast<std::int64_t>(pos);
    const auto t = static_cast<float>(pos - static_cast<double>(base));
    for (int c = 0; c < 2; ++c) {
      out[static_cast<std::size_t>(i * 2 + c)] =
          Hermite(at(base - 1, c), at(base, c), at(base + 1, c), at(base + 2, c), t);
    }
  }
  return out;
}

}  // namespace engine
