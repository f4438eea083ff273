#pragma once

#include <string>

#include "core/Math.h"

namespace engine {

// A slot holds at most one attachment on a bone. The skeleton's slot list is its draw order
// (first drawn first, so the last slot is on top). `separator` marks the slot where a new part
// begins when the render separator is switched on.
struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // setup attachment name; empty for none
  Color color;
  bool separator = false;
};

}  // namespace engine
