#include "core/Random.h"

namespace engine {

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  // 24 random bits over 2^24 - 1 reach both ends exactly.
  const auto bits = static_cast<std::uint32_t>(gen_() >> 40);
  const float unit = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
  const float value = min + (max - min) * unit;
  return value > max ? max : value;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<std::int64_t> dist(min, static_cast<std::int64_t>(max) - 1);
  return static_cast<int>(dist(gen_));
}

Random Random::Stream(std::uint64_t stream) const {
  // SplitMix64's finaliser, so that neighbouring seeds and streams give unrelated generators.
  std::uint64_t z = seed_ + 0x9e3779b97f4a7c15ull * (stream + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return Random(z ^ (z >> 31));
}

}  // namespace engine
