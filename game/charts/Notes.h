#pragma once

#include <cstdint>

namespace game {

// One note entry of a chart as the match consumes it.
struct Notes {
  float time = 0.0f;    // milliseconds from the start of the music: when the head must be hit
  int32_t type = 0;     // lane code as read (0-7): the lane is the code modulo 4
  float length = 0.0f;  // hold length in milliseconds; above 0 makes a long note

  friend bool operator==(const Notes&, const Notes&) = default;
};

}  // namespace game
