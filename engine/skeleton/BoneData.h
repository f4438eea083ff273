#pragma once

#include <string>

namespace engine {

// A bone's setup pose relative to its parent (degrees counter-clockwise, y up). Parents come
// before their children in the skeleton's bone list; the first bone is the root (parent -1).
struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

}  // namespace engine
