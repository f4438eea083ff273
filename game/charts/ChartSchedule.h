#pragma once

#include <deque>
#include <vector>

#include "charts/Notes.h"
#include "charts/Section.h"
#include "charts/SongData2.h"
#include "charts/SongObject.h"

namespace game {

// What one chart read leaves for the match. The match driver holds references to the queues and
// drains them while it plays; the lists keep the schedule until the next read.
//
// Per side after a successful read: the note queue and the time queue have equal length, one
// entry per distinct note time, strictly ascending, and time entry k is
// Round5(note k's time / 1000) seconds (the note's spawn reference).
struct ChartSchedule {
  SongData2 mySong;
  SongObject song;
  std::deque<Section> section;  // every chart section in chart order, empty ones too

  std::deque<Notes> dataSong;          // player notes
  std::deque<Notes> dataSongOpponent;  // opponent notes
  std::deque<float> dataTime;          // player spawn times, seconds, parallel to dataSong
  std::deque<float> dataTimeOpponent;  // opponent spawn times, parallel to dataSongOpponent

  std::vector<float> myArray;                    // distinct player note times, ms, ascending
  std::vector<float> myArrayOpponent;            // distinct opponent note times
  std::vector<Notes> dataSongListAfter;          // player notes as queued (not consumed)
  std::vector<Notes> dataSongListOpponentAfter;  // opponent notes as queued

  // Back to the state before any read; list capacity is kept for the next read.
  void Clear();
};

}  // namespace game
