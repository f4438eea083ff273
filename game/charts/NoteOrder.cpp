#include "charts/NoteOrder.h"

#include <algorithm>

namespace game {

namespace {
bool EarlierThan(const Notes& a, const Notes& b) {
  return a.time < b.time;
}
}  // namespace

void NoteOrder::SortKeepingLastPerTime(std::vector<Notes>& notes, std::vector<Notes>& kept) {
  kept.clear();
  if (notes.empty()) return;

  // Keep the entries that continue the running order in place and set the others aside. Every
  // kept entry sharing a stray's time comes before that stray in chart order (the running order
  // had already passed that time when the stray came), so merging with kept entries first on
  // ties is a stable sort of the whole side.
  strays_.clear();
  std::size_t ordered = 1;
  for (std::size_t i = 1; i < notes.size(); ++i) {
    if (notes[i].time >= notes[ordered - 1].time) {
      notes[ordered++] = notes[i];
    } else {
      strays_.push_back(notes[i]);
    }
  }
  if (!strays_.empty()) {
    std::stable_sort(strays_.begin(), strays_.end(), EarlierThan);
    merged_.resize(notes.size());
    std::merge(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(ordered), strays_.begin(),
               strays_.end(), merged_.begin(), EarlierThan);
    notes.swap(merged_);
  }

  kept.reserve(notes.size());
  const std::size_t last = notes.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    if (notes[i + 1].time != notes[i].time) kept.push_back(notes[i]);
  }
  kept.push_back(notes[last]);
}

}  // namespace game
