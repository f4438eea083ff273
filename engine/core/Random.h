#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's random numbers: seedable, so tests and simulations repeat exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 5489u) : seed_(seed), gen_(seed) {}
  void Seed(std::uint64_t seed) {
    seed_ = seed;
    gen_.seed(seed);
  }

  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // An integer in [min, max); returns min when the range is empty.
  int Range(int min, int max);

  // A generator of its own, fixed by this one's seed and `stream` alone: what was drawn from this
  // one so far does not change it. A part of the game whose draws must repeat however the rest
  // of the run went (a match replayed from a recording) draws from such a stream.
  Random Stream(std::uint64_t stream) const;

 private:
  std::uint64_t seed_;
  std::mt19937_64 gen_;
};

}  // namespace engine
