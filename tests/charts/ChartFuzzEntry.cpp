// libFuzzer entry for the chart reader; the corpus test runs the same entry with the normal
// compiler. Any bytes must either read or fail cleanly, a read must leave a schedule the match
// can trust, and the reused reader must read exactly as a fresh one; anything else stops the
// process so the fuzzer keeps the input.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "charts/ChartReader.h"
#include "charts/Round5.h"
#include "core/Logger.h"

namespace {

bool SideHolds(const std::deque<game::Notes>& notes, const std::deque<float>& times,
               const std::vector<float>& distinct, const std::vector<game::Notes>& after) {
  if (notes.size() != times.size() || notes.size() != distinct.size() ||
      notes.size() != after.size()) {
    return false;
  }
  for (std::size_t k = 0; k < notes.size(); ++k) {
    if (!(notes[k] == after[k]) || distinct[k] != notes[k].time) return false;
    if (times[k] != game::Round5(notes[k].time / 1000.0f)) return false;
    if (k > 0 && !(notes[k - 1].time < notes[k].time)) return false;
  }
  return true;
}

bool ScheduleHolds(const game::ChartSchedule& s) {
  return SideHolds(s.dataSong, s.dataTime, s.myArray, s.dataSongListAfter) &&
         SideHolds(s.dataSongOpponent, s.dataTimeOpponent, s.myArrayOpponent,
                   s.dataSongListOpponentAfter);
}

bool SameSide(const std::deque<game::Notes>& a, const std::deque<float>& at,
              const std::deque<game::Notes>& b, const std::deque<float>& bt) {
  if (a.size() != b.size() || at.size() != bt.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    // Bit for bit: a time of -0 and one of +0 are equal but not the same read.
    if (!(a[k] == b[k]) || std::signbit(a[k].time) != std::signbit(b[k].time)) return false;
  }
  for (std::size_t k = 0; k < at.size(); ++k) {
    if (at[k] != bt[k]) return false;
  }
  return true;
}

// The reader the game keeps for every match must read a chart as a new one would.
bool SameSchedule(const game::ChartSchedule& a, const game::ChartSchedule& b) {
  return a.section.size() == b.section.size() && a.mySong.bpm == b.mySong.bpm &&
         a.mySong.sections == b.mySong.sections &&
         (a.song.speed == b.song.speed ||
          (a.song.speed != a.song.speed && b.song.speed != b.song.speed)) &&
         SameSide(a.dataSong, a.dataTime, b.dataSong, b.dataTime) &&
         SameSide(a.dataSongOpponent, a.dataTimeOpponent, b.dataSongOpponent, b.dataTimeOpponent);
}

bool FailureLeftNoNotes(const game::ChartSchedule& s) {
  return s.dataSong.empty() && s.dataSongOpponent.empty() && s.dataTime.empty() &&
         s.dataTimeOpponent.empty() && s.myArray.empty() && s.myArrayOpponent.empty() &&
         s.dataSongListAfter.empty() && s.dataSongListOpponentAfter.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // One reader for every input, as in the game: reuse must not leak one chart into the next.
  static game::ChartReader reader;
  static game::ChartSchedule schedule;
  static engine::Logger log = [] {
    engine::Logger quiet;
    quiet.SetEcho(false);
    return quiet;
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool read = reader.Read("fuzz", text, schedule, log);
  if (read ? !ScheduleHolds(schedule) : !FailureLeftNoNotes(schedule)) std::abort();
  game::ChartReader fresh;
  game::ChartSchedule freshSchedule;
  if (fresh.Read("fuzz", text, freshSchedule, log) != read) std::abort();
  if (read && !SameSchedule(schedule, freshSchedule)) std::abort();
  return 0;
}
