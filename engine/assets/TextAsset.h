#pragma once

#include <string>

namespace engine {

// A text file of the content, whole.
struct TextAsset {
  std::string name;  // the asset path it was loaded from
  std::string text;
};

}  // namespace engine
