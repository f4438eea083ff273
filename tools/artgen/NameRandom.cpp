/*
 * Hashes a name into one 64-bit seed and turns raw engine draws into floats and integers; draws
 * share one engine, so changing their order changes every later value.
 */
#include "NameRandom.h"

namespace artgen {

NameRandom::NameRandom(std::string_view name) : engine_(Seed(name)) {}

std::uint64_t NameRandom::Seed(std::string_view name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

float NameRandom::Unit() {
  // The shift keeps the top 24 bits, which a float holds exactly, so the largest result is
  // 16777215/16777216 and never rounds up to 1.
  return static_cast<float>(engine_() >> 40) / static_cast<float>(1ull << 24);
}

float NameRandom::Range(float lo, float hi) {
  return lo + (hi - lo) * Unit();
}

int NameRandom::Below(int n) {
  return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n));
}

}  // namespace artgen
