#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace songgen {

// A sung or played colour: a one-cycle wavetable of a few harmonics (few enough to stay below
// the Nyquist limit for every pitch we use) and the shape of its envelope.
struct Timbre {
  std::vector<float> table;
  double attackSec = 0.01;
  double releaseSec = 0.06;
  double sustain = 0.75;  // level after the initial decay
  double vibratoCents = 0.0;
  double scoopCents = 0.0;  // the note starts this far below its pitch and glides up

  static constexpr int kTableSize = 2048;

  static Timbre FromHarmonics(const std::vector<float>& harmonics) {
    Timbre t;
    t.table.assign(kTableSize, 0.0f);
    float peak = 0.0f;
    for (int i = 0; i < kTableSize; ++i) {
      const double phase = 2.0 * std::numbers::pi * i / kTableSize;
      double v = 0.0;
      for (std::size_t h = 0; h < harmonics.size(); ++h) {
        v += harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
      }
      t.table[i] = static_cast<float>(v);
      peak = std::max(peak, std::abs(t.table[i]));
    }
    for (float& s : t.table) s /= peak;
    return t;
  }

  float At(double phase01) const {
    const double x = phase01 * kTableSize;
    const int i = static_cast<int>(x);
    const float f = static_cast<float>(x - i);
    return table[i % kTableSize] * (1.0f - f) + table[(i + 1) % kTableSize] * f;
  }
};

}  // namespace songgen
