#pragma once

#include <cstdint>

#include <simdjson.h>

namespace game {

// Root-level values of a chart. The nodes belong to the reader's last parse and stay valid until
// that reader reads again; after a failed read they are empty and must not be walked.
struct SongData2 {
  simdjson::dom::element song;
  int32_t bpm = 0;  // handed to every spawned note; nothing depends on its value
  int32_t sections = 0;
  simdjson::dom::array notes;
};

}  // namespace game
