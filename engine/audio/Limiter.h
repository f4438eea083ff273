#pragma once

namespace engine {

// Keeps the summed mix inside [-1, 1] without hard clipping. Quiet mixes pass untouched. When
// the mix goes over the threshold a shared gain (both channels, so the stereo image holds)
// closes in over about a millisecond and opens again over the release time; what gets past
// during that millisecond is rounded off by a soft knee that never reaches full scale. No
// look-ahead, so the limiter adds no latency to the sync between sound and notes.
// Runs on the device thread: no allocation, no locks.
class Limiter {
 public:
  explicit Limiter(int sampleRate, float threshold = 0.9f, float attackSeconds = 0.001f,
                   float releaseSeconds = 0.08f);

  // Limits `frames` interleaved stereo frames in place.
  void Process(float* stereo, int frames);
  float Gain() const { return gain_; }

 private:
  float SoftKnee(float x) const;

  float threshold_;
  float attack_;
  float release_;
  float gain_ = 1.0f;
};

}  // namespace engine
