#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's random numbers: seedable, so tests and simulations repeat exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 5489u) : gen_(seed) {}
  void Seed(std::uint64_t seed) { gen_.seed(seed); }

  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // An integer in [min, max); returns min when the range is empty.
  int Range(int min, int max);

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
