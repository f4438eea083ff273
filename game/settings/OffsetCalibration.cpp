/*
 * Works on one timeline in seconds: ClickTrack lays the clicks at BeatTime, TappedBeat inverts
 * that to the nearest beat, and ProposedOffsetMs condenses the lateness into one number.
 */
#include "settings/OffsetCalibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "profile/AudioOffset.h"

namespace game {

std::vector<float> OffsetCalibration::ClickTrack(int sampleRate) {
  // Beat 16 is one past the last click: 1.0 + 0.6 * 16 = 10.6 seconds.
  const double length = BeatTime(kBeats);
  std::vector<float> samples(static_cast<std::size_t>(length * sampleRate), 0.0f);
  const auto clickFrames = static_cast<std::size_t>(0.03 * sampleRate);
  for (int beat = 0; beat < kBeats; ++beat) {
    const auto start = static_cast<std::size_t>(std::llround(BeatTime(beat) * sampleRate));
    // The first beat of each bar an octave higher, so the count is easy to follow.
    const double pitch = beat % 4 == 0 ? 1760.0 : 880.0;
    for (std::size_t i = 0; i < clickFrames && start + i < samples.size(); ++i) {
      const double t = static_cast<double>(i) / sampleRate;
      const double decay = std::exp(-t * 150.0);
      samples[start + i] =
          static_cast<float>(0.6 * decay * std::sin(2.0 * std::numbers::pi * pitch * t));
    }
  }
  return samples;
}

std::optional<int> OffsetCalibration::TappedBeat(double heard) {
  // A tap at 3.5 s gives 2.5 / 0.6 = 4.17, so beat 4; one at 3.0 s gives beat 3, still in the
  // count-in.
  const auto beat = static_cast<int>(std::lround((heard - kLead) / kInterval));
  if (beat < kCountIn || beat >= kBeats) return std::nullopt;
  return beat;
}

int OffsetCalibration::ProposedOffsetMs(std::vector<double> lateness) {
  if (lateness.empty()) return 0;
  std::sort(lateness.begin(), lateness.end());
  const std::size_t n = lateness.size();
  // Lateness of 0.02, 0.03, 0.05 and 0.30 gives 0.04, so 40 ms before the clamp; the stray tap
  // does not drag it up.
  const double median =
      n % 2 == 1 ? lateness[n / 2] : (lateness[n / 2 - 1] + lateness[n / 2]) / 2.0;
  return AudioOffset::Clamp(static_cast<int>(std::lround(median * 1000.0)));
}

}  // namespace game
