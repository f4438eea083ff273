#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class Engine;
class OffscreenCanvas;
class SdlRenderer;
}  // namespace engine

namespace singback {

// Pictures of headless frames, drawn by SDL's software renderer into an offscreen canvas made
// on the first picture asked for; no display is needed.
class HeadlessPictures {
 public:
  HeadlessPictures(engine::Engine& engine, std::filesystem::path contentRoot);
  ~HeadlessPictures();
  HeadlessPictures(const HeadlessPictures&) = delete;
  HeadlessPictures& operator=(const HeadlessPictures&) = delete;

  // Draws the scene as it is now and saves it as a PNG; false (logged) when it failed.
  bool Save(const std::filesystem::path& file);

 private:
  engine::Engine& engine_;
  std::filesystem::path contentRoot_;
  std::unique_ptr<engine::OffscreenCanvas> canvas_;
  std::unique_ptr<engine::SdlRenderer> drawer_;  // its textures belong to the canvas
};

}  // namespace singback
