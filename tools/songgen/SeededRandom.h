#pragma once

#include <cstdint>
#include <random>

namespace songgen {

// Random numbers for content generation. The standard distributions differ between standard
// libraries, so values are derived from the raw engine output here: the same seed then gives the
// same songs on every toolchain.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : gen_(seed) {}

  // A double in [0, 1).
  double Unit() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
  // An integer in [min, max), or min when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return min + static_cast<int>(Unit() * (max - min));
  }
  // A double in [-1, 1).
  double Signed() { return Unit() * 2.0 - 1.0; }

 private:
  std::mt19937_64 gen_;
};

// Mixes a song seed with a purpose so that independent streams do not repeat each other.
inline std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t salt) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (salt + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace songgen
