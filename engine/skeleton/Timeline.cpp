#include "skeleton/Timeline.h"

#include <algorithm>

namespace engine {

namespace {

// Math.h has no Vec2 blend; the core is not ours to extend here.
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t)};
}

// Index of the last key at or before `time` (0 when `time` is before every key).
template <class Key>
std::size_t KeyAt(const std::vector<Key>& keys, float time) {
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Key& key) { return t < key.time; });
  return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

template <class Key>
auto Interpolate(const std::vector<Key>& keys, float time) {
  const std::size_t i = KeyAt(keys, time);
  const Key& from = keys[i];
  if (i + 1 >= keys.size() || from.stepped || time <= from.time) return from.value;
  const Key& to = keys[i + 1];
  const float span = to.time - from.time;
  const float t = span > 0.0f ? (time - from.time) / span : 1.0f;
  return Lerp(from.value, to.value, t);
}

}  // namespace

Vec2 Sample(const std::vector<Vec2Key>& keys, float time) {
  return Interpolate(keys, time);
}

Color Sample(const std::vector<ColorKey>& keys, float time) {
  return Interpolate(keys, time);
}

const std::string& Sample(const std::vector<AttachmentKey>& keys, float time) {
  return keys[KeyAt(keys, time)].name;
}

}  // namespace engine
