/*
 * Works out the accuracy from misses and released notes, 1 miss in 8 giving 87.5, and turns it
 * into the text to show.
 */
#include "match/Accuracy.h"

#include <array>
#include <charconv>
#include <cmath>

namespace game {

std::optional<float> Accuracy::Compute(int misses, int sumNote) {
  // Also keeps 0 of 0 from being divided.
  if (misses >= sumNote) return std::nullopt;
  return 100.0f - (static_cast<float>(misses) / static_cast<float>(sumNote)) * 100.0f;
}

std::string Accuracy::Format(float accuracy) {
  // 12.25 becomes 122.5, then 122, then 12.2.
  const double rounded = std::nearbyint(static_cast<double>(accuracy) * 10.0) / 10.0;
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded);
  return std::string(buffer.data(), result.ptr);
}

std::string Accuracy::Text(std::optional<float> accuracy) {
  return "Accuracy: " + (accuracy ? Format(*accuracy) : std::string("0")) + "%";
}

}  // namespace game
