#pragma once

#include <filesystem>
#include <string>

namespace artgen {

// PNG previews for whoever draws the art: a sprite description as it is, or a character in one
// skin and a moment of one animation, drawn through the engine's own skeleton runtime so the
// picture shows what the game will pose.
class Preview {
 public:
  // Both throw std::runtime_error when the input does not load or the PNG cannot be written.
  static void Sprite(const std::filesystem::path& sprite, const std::filesystem::path& png);
  static void Character(const std::filesystem::path& skeleton, const std::string& skin,
                        const std::string& animation, float time, const std::filesystem::path& png);
};

}  // namespace artgen
