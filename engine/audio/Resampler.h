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

}  // namespace engine
