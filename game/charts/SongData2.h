#pragma once

#include <cstdint>

#include "charts/JsonText.h"

namespace game {

// Root-level values of a chart. The JSON texts stay valid until the reader reads again; after a
// failed read they are empty.
struct SongData2 {
  JsonText song;    // the song object
  int32_t bpm = 0;  // handed to every spawned note; nothing depends on its value
  int32_t sections = 0;
  JsonText notes;  // the sections
};

}  // namespace game
