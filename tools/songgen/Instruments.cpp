/*
 * Synthesises the sounds of the tracks sample by sample and adds them to a buffer. Pitched notes
 * go through PlayTone, which bends the pitch, shapes the loudness and reads the waveform from a
 * timbre. The drums share RenderHit, which calls a small function for each frame, and the noisy
 * ones take their randomness from the caller's generator.
 */
#include "Instruments.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace songgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Adds a short sound whose stereo sample at each moment t (seconds from its start) is sample(t).
template <typename Sample>
void RenderHit(AudioBuffer& out, double startSec, double lengthSec, Sample sample) {
  // Held as a double so that i / rate below isn't an integer division.
  const double rate = out.Rate();
  const std::size_t start = out.FrameAt(startSec);
  const auto frames = static_cast<std::size_t>(lengthSec * rate);
  for (std::size_t i = 0; i < frames; ++i) {
    // Called once per frame, in order, even past the buffer's end. The drums rely on this, as the
    // kick's phase and the noise's last value advance with each call.
    const auto [left, right] = sample(i / rate);
    out.Add(start + i, left, right);
  }
}

// White noise through a first difference: keeps the rattle of a drum, drops the rumble.
double FirstDifference(SeededRandom& rng, double& last) {
  const double noise = rng.Signed();
  // Values that change slowly nearly cancel out here, while quick jumps remain.
  const double v = noise - last;
  last = noise;
  return v;
}

}  // namespace

// Note 69 gives 440 Hz, and 12 more doubles it: note 81 gives 880 Hz.
double MidiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void PlayTone(AudioBuffer& out, const Timbre& timbre, const ToneSpec& tone) {
  const double rate = out.Rate();
  const std::size_t start = out.FrameAt(tone.startSec);
  const double total = tone.lengthSec + timbre.releaseSec;
  const std::size_t frames = static_cast<std::size_t>(total * rate);
  // Equal-power panning: the squares of both gains add up to gain squared, so loudness holds
  // across the field. Pan 0 gives about 0.707 of the gain on each side, pan -1 gives all of it on
  // the left.
  const float left = tone.gain * static_cast<float>(std::sqrt(0.5 * (1.0 - tone.pan)));
  const float right = tone.gain * static_cast<float>(std::sqrt(0.5 * (1.0 + tone.pan)));
  const double baseHz = MidiToHz(tone.midi);
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = i / rate;
    double cents = 0.0;
    // The note starts scoopCents flat and rises in a straight line to its pitch within 0.05 s.
    if (timbre.scoopCents > 0.0 && t < 0.05) cents -= timbre.scoopCents * (1.0 - t / 0.05);
    if (timbre.vibratoCents > 0.0 && t > 0.12) {
      // The sine starts from zero at 0.12 s, so the vibrato sets in without a jump in pitch.
      cents += timbre.vibratoCents * std::sin(kTwoPi * 5.5 * (t - 0.12));
    }
    const double glide =
        tone.lengthSec > 0.0 ? tone.glideSemitones * std::min(t / tone.lengthSec, 1.0) : 0.0;
    const double bend = glide + cents / 100.0;
    const double hz = bend == 0.0 ? baseHz : baseHz * std::exp2(bend / 12.0);
    // Phase is summed up frame by frame, not computed from t, so a changing pitch causes no
    // clicks. It counts cycles and is wrapped to between 0 and 1 for the timbre.
    phase += hz / rate;
    phase -= std::floor(phase);

    double env;
    if (t < timbre.attackSec) {
      env = t / timbre.attackSec;
    } else if (t < tone.lengthSec) {
      const double decay = std::exp(-(t - timbre.attackSec) / 0.08);
      env = timbre.sustain + (1.0 - timbre.sustain) * decay;
    } else {
      // The level the decay had reached when the note ended. The release starts from it, so there
      // is no step, and falls in a straight line to zero.
      const double held =
          timbre.sustain +
          (1.0 - timbre.sustain) * std::exp(-(tone.lengthSec - timbre.attackSec) / 0.08);
      env = held * (1.0 - (t - tone.lengthSec) / timbre.releaseSec);
    }
    const float v = timbre.At(phase) * static_cast<float>(std::max(env, 0.0));
    out.Add(start + i, v * left, v * right);
  }
}

void PlayKick(AudioBuffer& out, double startSec, float gain) {
  double phase = 0.0;
  const double rate = out.Rate();
  RenderHit(out, startSec, 0.32, [&](double t) {
    // The pitch drops from 140 Hz towards 45 Hz.
    phase += kTwoPi * (45.0 + 95.0 * std::exp(-t / 0.03)) / rate;
    const float v = gain * static_cast<float>(std::sin(phase) * std::exp(-t / 0.11));
    return std::pair{v, v};
  });
}

void PlaySnare(AudioBuffer& out, double startSec, float gain, SeededRandom& rng) {
  double last = 0.0;
  RenderHit(out, startSec, 0.2, [&](double t) {
    const double bright = FirstDifference(rng, last);
    // The tone under the noise fades faster than the noise does, leaving a rattling tail.
    const double body = std::sin(kTwoPi * 185.0 * t) * std::exp(-t / 0.04);
    const auto v = static_cast<float>((0.55 * bright * std::exp(-t / 0.06) + 0.5 * body) * gain);
    return std::pair{v, v};
  });
}

void PlayHat(AudioBuffer& out, double startSec, float gain, SeededRandom& rng) {
  double last = 0.0;
  RenderHit(out, startSec, 0.05, [&](double t) {
    const auto v =
        static_cast<float>(FirstDifference(rng, last) * 0.5 * std::exp(-t / 0.012) * gain);
    return std::pair{v * 0.8f, v};
  });
}

}  // namespace songgen
