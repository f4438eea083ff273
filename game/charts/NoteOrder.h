#pragma once

#include <vector>

#include "charts/Notes.h"

namespace game {

// Orders one side's notes by time and keeps one note per distinct time: of notes sharing a time
// (a chord, or an entry made twice) the one that comes last in chart order survives, and the
// match sees only that one. Times compare by float equality, so -0 and +0 are one time.
//
// Notes are added in chart order. Charts are written nearly in order, so an entry that breaks
// the running order is set aside as it comes; at the end the set-aside entries are sorted on
// their own and merged back: O(n) for an ordered chart, O(n log n) at worst. Working memory is
// kept from one chart to the next.
class NoteOrder {
 public:
  void Clear();
  void Add(const Notes& note) {
    if (ordered_.empty() || note.time >= ordered_.back().time) {
      ordered_.push_back(note);
    } else {
      strays_.push_back(note);
    }
  }
  // Writes the surviving notes, ascending, into `kept` (replacing its content).
  void KeepLastPerTime(std::vector<Notes>& kept);

  // The whole ordering for notes given in chart order.
  void SortKeepingLastPerTime(const std::vector<Notes>& notes, std::vector<Notes>& kept);

 private:
  std::vector<Notes> ordered_;
  std::vector<Notes> strays_;
};

}  // namespace game
