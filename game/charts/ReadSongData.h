#pragma once

#include "assets/TextAsset.h"
#include "charts/ChartReader.h"
#include "charts/ChartSchedule.h"
#include "core/Singleton.h"

namespace game {

// The chart reader of the main scene. A read leaves the schedule in the inherited fields
// (`mySong`, `song`, `section`, `dataSong`, `dataTime`, ...); the match driver keeps references
// to the queues and drains them, so a read is made only while no match runs.
class ReadSongData : public engine::Singleton<ReadSongData>, public ChartSchedule {
 public:
  // Replaces the previous schedule with the one of `txt`. Returns false (with an error logged
  // that names the chart) when the chart does not read; the set-up step that called it must
  // then stop instead of reporting success.
  bool ReadDataNew(const engine::TextAsset& txt);
  // As above; a missing chart asset is logged and reads nothing.
  bool ReadDataNew(const engine::TextAsset* txt);

 private:
  ChartReader reader_;
};

}  // namespace game
