#include "charts/NoteOrder.h"

#include <algorithm>

namespace game {

namespace {

// Appends in ascending order; a note with the same time as the last one replaces it, so the
// last of every equal-time run survives.
inline void KeepLast(std::vector<Notes>& kept, const Notes& note) {
  if (!kept.empty() && kept.back().time == note.time) {
    kept.back() = note;
  } else {
    kept.push_back(note);
  }
}

}  // namespace

void NoteOrder::Clear() {
  ordered_.clear();
  strays_.clear();
}

void NoteOrder::KeepLastPerTime(std::vector<Notes>& kept) {
  kept.clear();
  kept.reserve(ordered_.size() + strays_.size());
  if (strays_.empty()) {
    for (const Notes& note : ordered_) KeepLast(kept, note);
    return;
  }
  // Every ordered entry sharing a stray's time came before that stray in chart order (the
  // running order had already passed that time when the stray came), so taking ordered entries
  // first on ties, and strays in their own chart order, is a stable sort of the side.
  std::stable_sort(strays_.begin(), strays_.end(),
                   [](const Notes& a, const Notes& b) { return a.time < b.time; });
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < ordered_.size() && j < strays_.size()) {
    if (strays_[j].time < ordered_[i].time) {
      KeepLast(kept, strays_[j++]);
    } else {
      KeepLast(kept, ordered_[i++]);
    }
  }
  for (; i < ordered_.size(); ++i) KeepLast(kept, ordered_[i]);
  for (; j < strays_.size(); ++j) KeepLast(kept, strays_[j]);
}

void NoteOrder::SortKeepingLastPerTime(const std::vector<Notes>& notes, std::vector<Notes>& kept) {
  Clear();
  for (const Notes& note : notes) Add(note);
  KeepLastPerTime(kept);
}

}  // namespace game
