// libFuzzer entry for the chart reader; the corpus test runs the same entry with the normal
// compiler. Any bytes must either read or fail cleanly, and a read must leave a schedule the
// match can trust; anything else stops the process so the fuzzer keeps the input.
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
  return 0;
}
