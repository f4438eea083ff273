/*
 * Renders a song's backing track by walking the plan section by section and adding drum hits, bass
 * notes and pad chords into one buffer. Each section takes its pitches from its own chord degree,
 * and the last one is a short ending instead of a groove. The drums draw from one random stream
 * seeded by the song, so the order of the calls decides which noise a hit gets.
 */
#include "BeatTrack.h"

#include "Instruments.h"
#include "Motif.h"
#include "Presets.h"

namespace songgen {

AudioBuffer RenderBeat(const SongDescription& song, const SongPlan& plan, int rate) {
  AudioBuffer out(rate, plan.lengthSec);
  SeededRandom rng(MixSeed(song.seed, 0xBEA7));
  // One extra kick per song, at a step of its own, gives each groove a little identity.
  const int extraKick = 6 + 4 * rng.Range(0, 2) + (rng.Unit() < 0.5 ? 1 : 0);
  const int last = plan.sectionCount - 1;
  for (int k = 0; k < plan.sectionCount; ++k) {
    const double t0 = k * plan.sectionTime;
    const int chord = plan.chordDegree[k];
    const int bassRoot = DegreeToMidi(song.keyRoot, song.minor, chord) - 24;
    // The closing section skips the step grid and the pad: one kick and a bass note of half the
    // section's length end the track.
    if (k == last) {
      PlayKick(out, t0, 0.9f);
      PlayTone(out, Bass(), {t0, plan.sectionTime * 0.5, static_cast<double>(bassRoot), 0.35f});
      continue;
    }
    for (int s = 0; s < kStepsPerSection; ++s) {
      const double t = t0 + s * plan.stepSec;
      // extraKick is 6, 7, 10 or 11, so it never doubles a fixed kick or lands on a snare.
      if (s == 0 || s == 8 || s == extraKick) PlayKick(out, t, 0.9f);
      if (s == 4 || s == 12) PlaySnare(out, t, 0.5f, rng);
      if (s % 2 == 0) PlayHat(out, t, s % 4 == 2 ? 0.35f : 0.22f, rng);
      if (s % 2 == 0) {
        // Steps 6 and 14 jump up an octave.
        const int midi = bassRoot + (s % 8 == 6 ? 12 : 0);
        PlayTone(out, Bass(), {t, plan.stepSec * 1.6, static_cast<double>(midi), 0.32f});
      }
    }
    for (int lane = 0; lane < 3; ++lane) {
      const int midi = LaneToMidi(song.keyRoot, song.minor, chord, lane) - 12;
      PlayTone(out, Pad(),
               {t0, plan.sectionTime - 0.2, static_cast<double>(midi), 0.07f,
                lane == 0   ? -0.4f
                : lane == 2 ? 0.4f
                            : 0.0f});
    }
  }
  out.Normalize(0.85f);
  return out;
}

}  // namespace songgen
