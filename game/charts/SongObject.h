#pragma once

#include <string>

#include "charts/JsonText.h"

namespace game {

// Values of a chart's song object. `speed` is the scroll speed of the match.
struct SongObject {
  std::string song;
  bool needsVoices = false;
  float speed = 0.0f;
  // The sections as written; valid until the reader reads again.
  JsonText notes;
};

}  // namespace game
