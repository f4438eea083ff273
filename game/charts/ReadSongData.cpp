/*
 * Hands a chart's name and text to the reader, with this object as the schedule to fill; a null
 * asset fails beforehand.
 */
#include "charts/ReadSongData.h"

#include "core/Logger.h"

namespace game {

bool ReadSongData::ReadDataNew(const engine::TextAsset& txt) {
  return reader_.Read(txt.name, txt.text, *this, Log());
}

bool ReadSongData::ReadDataNew(const engine::TextAsset* txt) {
  if (txt == nullptr) {
    Clear();
    Log().Error("no chart to read: the chart asset is missing");
    return false;
  }
  return ReadDataNew(*txt);
}

}  // namespace game
