/*
 * Keeps one canvas and one drawer across saves, so later pictures reuse what the first set up.
 */
#include "HeadlessPictures.h"

#include <utility>

#include "core/Engine.h"
#include "sdl_video/OffscreenCanvas.h"
#include "sdl_video/Screenshot.h"
#include "sdl_video/SdlRenderer.h"

namespace singback {

HeadlessPictures::HeadlessPictures(engine::Engine& engine, std::filesystem::path contentRoot)
    : engine_(engine), contentRoot_(std::move(contentRoot)) {}

HeadlessPictures::~HeadlessPictures() {
  // Textures belong to the renderer: drop them first.
  drawer_.reset();
  canvas_.reset();
}

bool HeadlessPictures::Save(const std::filesystem::path& file) {
  // A failed creation leaves both pointers null, so this call returns false and the next one tries
  // again.
  if (canvas_ == nullptr) canvas_ = engine::OffscreenCanvas::Create(engine_.Log());
  if (canvas_ != nullptr && drawer_ == nullptr) {
    drawer_ =
        std::make_unique<engine::SdlRenderer>(canvas_->Renderer(), engine_.Log(), contentRoot_);
  }
  if (drawer_ == nullptr) return false;
  drawer_->DrawScene(engine_);
  // Reads back the renderer just drawn to, so it must follow DrawScene.
  if (!engine::Screenshot::Save(canvas_->Renderer(), file, engine_.Log())) return false;
  engine_.Log().Info("Screenshot saved: " + file.string());
  return true;
}

}  // namespace singback
