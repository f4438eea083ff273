#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace artgen {

// Deterministic choices seeded by a name, so a character, stage or song that the art sources do
// not describe still gets the same look on every build and every machine. Only the engine's raw
// 64-bit output is used (its sequence is fixed by the standard; the distributions are not).
class NameRandom {
 public:
  explicit NameRandom(std::string_view name);

  static std::uint64_t Seed(std::string_view name);  // FNV-1a of the name

  float Unit();                     // [0, 1)
  float Range(float lo, float hi);  // [lo, hi)
  int Below(int n);                 // [0, n)

 private:
  std::mt19937_64 engine_;
};

}  // namespace artgen
