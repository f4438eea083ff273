#include "audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling),
      // One-pole recovery: after `releaseSeconds` the gain has closed about 63% of the way to 1.
      releasePerFrame_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {
}

void Limiter::Process(float* stereo, int frames) {
  for (int i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    const float peak = std::max(std::fabs(left), std::fabs(right));
    gain_ += (1.0f - gain_) * releasePerFrame_;
    if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
    left *= gain_;
    right *= gain_;
  }
}

}  // namespace engine
