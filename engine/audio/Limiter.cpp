#include "audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// One-pole smoothing step that closes about 63% of the distance in `seconds`.
float Coefficient(float seconds, int sampleRate) {
  return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(sampleRate)));
}
}  // namespace

Limiter::Limiter(int sampleRate, float threshold, float attackSeconds, float releaseSeconds)
    : threshold_(threshold),
      attack_(Coefficient(attackSeconds, sampleRate)),
      release_(Coefficient(releaseSeconds, sampleRate)) {}

float Limiter::SoftKnee(float x) const {
  // Linear up to the threshold, then a tanh curve that meets it with the same slope and tends
  // to full scale.
  const float magnitude = std::fabs(x);
  if (magnitude <= threshold_) return x;
  const float room = 1.0f - threshold_;
  const float shaped = threshold_ + room * std::tanh((magnitude - threshold_) / room);
  return std::copysign(shaped, x);
}

void Limiter::Process(float* stereo, int frames) {
  for (int i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    const float peak = std::max(std::fabs(left), std::fabs(right));
    const float target = peak > threshold_ ? threshold_ / peak : 1.0f;
    gain_ += (target - gain_) * (target < gain_ ? attack_ : release_);
    left = SoftKnee(left * gain_);
    right = SoftKnee(right * gain_);
  }
}

}  // namespace engine
