#pragma once

#include <optional>
#include <vector>

namespace game {

// The arithmetic of the audio offset calibration: a steady click track, and the offset that the
// player's taps on it propose. Kept apart so it can be checked without a scene.
class OffsetCalibration {
 public:
  static constexpr double kLead = 1.0;      // seconds of silence before the first click
  static constexpr double kInterval = 0.6;  // 100 beats a minute
  static constexpr int kCountIn = 4;        // clicks to listen to before tapping
  static constexpr int kBeats = 16;         // clicks in all: 12 taps count
  static constexpr int kTaps = kBeats - kCountIn;

  // Mono samples at `sampleRate`: a short, bright click on every beat, silence between, and one
  // beat of silence after the last.
  static std::vector<float> ClickTrack(int sampleRate);
  // When beat `beat` (0 first) sounds in the track.
  static double BeatTime(int beat) { return kLead + kInterval * beat; }
  // The beat a tap heard `heard` seconds into the track belongs to (the nearest one), or nothing
  // for a count-in beat or one outside the track.
  static std::optional<int> TappedBeat(double heard);
  // The offset the taps' lateness (seconds, one per tapped beat) proposes: their median in
  // milliseconds, rounded and within the setting's range.
  static int ProposedOffsetMs(std::vector<double> lateness);
};

}  // namespace game
