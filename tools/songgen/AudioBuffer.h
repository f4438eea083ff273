#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace songgen {

// Interleaved stereo float samples that instruments add into; writing past the end is ignored so
// an instrument can ring out at the end of a track without checks of its own.
class AudioBuffer {
 public:
  AudioBuffer(int rate, double seconds)
      : rate_(rate),
        frames_(static_cast<std::size_t>(std::ceil(seconds * rate))),
        samples_(frames_ * 2, 0.0f) {}

  int Rate() const { return rate_; }
  std::size_t Frames() const { return frames_; }
  const std::vector<float>& Samples() const { return samples_; }

  std::size_t FrameAt(double seconds) const {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * rate_ + 0.5);
  }

  void Add(std::size_t frame, float left, float right) {
    if (frame >= frames_) return;
    samples_[frame * 2] += left;
    samples_[frame * 2 + 1] += right;
  }

  void Mix(const AudioBuffer& other, float gain) {
    const std::size_t n = std::min(samples_.size(), other.samples_.size());
    for (std::size_t i = 0; i < n; ++i) samples_[i] += other.samples_[i] * gain;
  }

  // Scales the loudest sample to peak (never louder than that), so tracks use the range without
  // clipping.
  void Normalize(float peak) {
    float max = 0.0f;
    for (float s : samples_) max = std::max(max, std::abs(s));
    if (max <= 0.0f) return;
    const float gain = peak / max;
    for (float& s : samples_) s *= gain;
  }

 private:
  int rate_;
  std::size_t frames_;
  std::vector<float> samples_;
};

}  // namespace songgen
