#pragma once

#include <optional>
#include <string>

namespace game {

// The running accuracy of a match: the share of released player notes not missed.
class Accuracy {
 public:
  // Nothing when the misses have reached the notes released so far (the text then reads 0).
  static std::optional<float> Compute(int misses, int sumNote);
  // Rounded to one decimal, halves to even, in the shortest form that reads back the same:
  // "33.3", "100", "87.5".
  static std::string Format(float accuracy);
  // "Accuracy: <value>%", or "Accuracy: 0%" when there is no value.
  static std::string Text(std::optional<float> accuracy);
};

}  // namespace game
