#pragma once

namespace engine {

// Keeps the summed mix below full scale without hard clipping. Quiet mixes pass untouched; when
// a frame would go over the ceiling the gain drops at once to just fit it (no overshoot ever
// reaches the device), then recovers smoothly over the release time. Both channels share one
// gain so the stereo image does not shift. Runs on the device thread: no allocation, no locks.
class Limiter {
 public:
  Limiter(int sampleRate, float ceiling = 0.98f, float releaseSeconds = 0.08f);

  // Limits `frames` interleaved stereo frames in place.
  void Process(float* stereo, int frames);
  float Gain() const { return gain_; }

 private:
  float ceiling_;
  float releasePerFrame_;
  float gain_ = 1.0f;
};

}  // namespace engine
