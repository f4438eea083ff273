#pragma once

#include <utility>
#include <vector>

#include "charts/Notes.h"

namespace game::testing {

// The quadratic ordering the chart reader's result must equal note for note: swap whenever the
// earlier time is greater than or equal to the later one, then copy the first note and each
// note whose time differs from the last one copied. Kept only for tests and benchmarks.
inline std::vector<Notes> ReferenceKeepLast(std::vector<Notes> list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      if (list[i].time >= list[j].time) std::swap(list[i], list[j]);
    }
  }
  std::vector<Notes> after;
  for (const Notes& note : list) {
    if (after.empty() || note.time != after.back().time) after.push_back(note);
  }
  return after;
}

}  // namespace game::testing
