#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// Draws a vector sprite into RGBA pixels, for the few pictures that must exist as image files
// (the desktop window's icon). Each pixel averages 4 × 4 samples; every figure is a signed
// distance test, its outline a stroke centred on its edge. The game itself draws the vector
// descriptions with the renderer; this only has to look the same at icon sizes.
class Rasterizer {
 public:
  // Rows top to bottom, 4 bytes a pixel, straight alpha.
  static std::vector<std::uint8_t> Draw(const engine::Sprite& sprite, int width, int height);
  // Throws std::runtime_error when the file cannot be written.
  static void WritePng(const engine::Sprite& sprite, int width, int height,
                       const std::filesystem::path& file);
};

}  // namespace artgen
