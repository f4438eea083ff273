#pragma once

#include <string>

#include <simdjson.h>

namespace game {

// Values of a chart's song object. `speed` is the scroll speed of the match.
struct SongObject {
  std::string song;
  bool needsVoices = false;
  float speed = 0.0f;
  // Node of the reader's last parse: valid until that reader reads again.
  simdjson::dom::array notes;
};

}  // namespace game
