/*
 * Resets both song records and empties the containers in place, so references held to the queues
 * stay valid.
 */
#include "charts/ChartSchedule.h"

namespace game {

void ChartSchedule::Clear() {
  mySong = SongData2{};
  song = SongObject{};
  section.clear();
  dataSong.clear();
  dataSongOpponent.clear();
  dataTime.clear();
  dataTimeOpponent.clear();
  myArray.clear();
  myArrayOpponent.clear();
  dataSongListAfter.clear();
  dataSongListOpponentAfter.clear();
}

}  // namespace game
