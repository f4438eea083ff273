#pragma once

#include <string>
#include <string_view>

namespace game {

// JSON sets no limit on numbers, but the chart's JSON parser refuses those beyond double or
// 64-bit integer range, and with them the whole chart. This rewrites such numbers into ones
// that read the same through the chart reader: a magnitude beyond double range becomes
// (-)1e308 (infinite as a float, saturated as an integer), a whole number beyond 64 bits gets a
// fraction (read as the double it is). Everything else, strings included, is copied unchanged,
// so a text is valid JSON exactly when its rewrite is.
class JsonNumberRange {
 public:
  // Writes the rewrite of `text` to `out`; false (and `out` unspecified) when no number needed
  // it.
  static bool Rewrite(std::string_view text, std::string& out);
};

}  // namespace game
