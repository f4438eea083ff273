#pragma once

#include <span>
#include <vector>

namespace engine {

// Converts interleaved stereo samples from `fromRate` to `toRate` with 4-point cubic Hermite
// interpolation.
//
// Written here rather than taken from a library because none of our listed libraries resamples
// without a device (SDL's converter needs SDL in the headless build, libsamplerate is not one of
// our dependencies). Our own content is rendered at the device rate, so this only runs for
// files made elsewhere; cubic is clean for the usual 44.1 → 48 kHz step. Downsampling does no
// anti-alias filtering.
std::vector<float> ResampleStereo(std::span<const float> stereo, int fromRate, int toRate);

// The curve through y1 and y2 at `t` (0..1), shaped by their neighbours y0 and y3; shared with
// the streamed tracks' reader so both convert a file the same, sample for sample.
inline float Hermite(float y0, float y1, float y2, float y3, float t) {
  const float c1 = 0.5f * (y2 - y0);
  const float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
  const float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
  return ((c3 * t + c2) * t + c1) * t + y1;
}

}  // namespace engine
