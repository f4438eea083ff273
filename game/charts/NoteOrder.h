#pragma once

#include <vector>

#include "charts/Notes.h"

namespace game {

// Orders one side's notes by time and keeps one note per distinct time: of notes sharing a time
// (a chord, or an entry made twice) the one that comes last in chart order survives, and the
// match sees only that one. Times compare by float equality, so -0 and +0 are one time.
//
// `notes` comes in chart order and leaves stably sorted by time; `kept` receives the survivors
// in ascending time. Charts are written nearly in order, so the entries that break the running
// order are set aside, sorted on their own and merged back: O(n) for an ordered chart, O(n log n)
// at worst. `strays` and `merged` are working memory reused between calls.
class NoteOrder {
 public:
  void SortKeepingLastPerTime(std::vector<Notes>& notes, std::vector<Notes>& kept);

 private:
  std::vector<Notes> strays_;
  std::vector<Notes> merged_;
};

}  // namespace game
