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

}  // namespace engine
