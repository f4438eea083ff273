/*
 * Builds the band's timbres from harmonic amplitudes and envelope figures and hands out references
 * to them. The timbres are function-local statics, so a table is computed on the first call and
 * later calls reuse it; C++ makes that first initialisation thread-safe, which matters because
 * songs are rendered on several threads.
 */
#include "Presets.h"

namespace songgen {
namespace {

Timbre Make(const std::vector<float>& harmonics, double attack, double release, double sustain,
            double vibrato, double scoop) {
  // FromHarmonics fills the wavetable and scales its peak to 1, so the list sets the balance
  // between harmonics, not the loudness.
  Timbre t = Timbre::FromHarmonics(harmonics);
  t.attackSec = attack;
  t.releaseSec = release;
  t.sustain = sustain;
  t.vibratoCents = vibrato;
  t.scoopCents = scoop;
  return t;
}

}  // namespace

const Timbre& PlayerVoice() {
  static const Timbre t =
      Make({1.0f, 0.55f, 0.6f, 0.3f, 0.32f, 0.14f, 0.12f}, 0.008, 0.05, 0.7, 18.0, 35.0);
  return t;
}

const Timbre& OpponentVoice(int which) {
  static const Timbre a =
      Make({1.0f, 0.85f, 0.35f, 0.45f, 0.12f, 0.2f}, 0.012, 0.07, 0.75, 24.0, 50.0);
  static const Timbre b =
      Make({1.0f, 0.2f, 0.7f, 0.1f, 0.45f, 0.05f, 0.25f}, 0.006, 0.05, 0.65, 10.0, 20.0);
  static const Timbre c = Make({1.0f, 0.6f, 0.15f, 0.3f, 0.0f, 0.18f}, 0.02, 0.09, 0.8, 32.0, 70.0);
  // Numbers wrap around the three colours: 4 gives b and 5 gives c. A negative remainder falls to
  // the default, a.
  switch (which % 3) {
    case 1:
      return b;
    case 2:
      return c;
    default:
      return a;
  }
}

const Timbre& Bass() {
  static const Timbre t = Make({1.0f, 0.5f, 0.33f, 0.2f, 0.1f}, 0.005, 0.04, 0.6, 0.0, 0.0);
  return t;
}

const Timbre& Pad() {
  static const Timbre t = Make({1.0f, 0.0f, 0.11f, 0.0f, 0.04f}, 0.15, 0.3, 0.9, 6.0, 0.0);
  return t;
}

const Timbre& Bell() {
  static const Timbre t =
      Make({1.0f, 0.0f, 0.4f, 0.0f, 0.0f, 0.0f, 0.25f, 0.0f, 0.1f}, 0.003, 0.25, 0.3, 0.0, 0.0);
  return t;
}

const Timbre& Buzz() {
  static const Timbre t =
      Make({1.0f, 0.7f, 0.6f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f}, 0.004, 0.08, 0.8, 0.0, 0.0);
  return t;
}

}  // namespace songgen
