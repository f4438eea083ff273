/*
 * Fits the canvas by the smaller of the two scale ratios and splits the leftover space evenly. A
 * 1920 x 1200 target gives scale 1 and bars of 60 pixels, so canvas point (0, 0) lands on pixel
 * (0, 1140).
 */
#include "sdl_video/Letterbox.h"

#include <algorithm>

#include "ui/Canvas.h"

namespace engine {

Letterbox::Letterbox(float targetWidth, float targetHeight) {
  if (targetWidth <= 0.0f || targetHeight <= 0.0f) return;
  scale_ = std::min(targetWidth / Canvas::kWidth, targetHeight / Canvas::kHeight);
  width_ = Canvas::kWidth * scale_;
  height_ = Canvas::kHeight * scale_;
  left_ = (targetWidth - width_) * 0.5f;
  top_ = (targetHeight - height_) * 0.5f;
}

Vec2 Letterbox::TargetToCanvas(Vec2 pixel) const {
  if (scale_ <= 0.0f) return {};
  return {(pixel.x - left_) / scale_, Canvas::kHeight - (pixel.y - top_) / scale_};
}

Vec2 Letterbox::CanvasToTarget(Vec2 canvas) const {
  return {left_ + canvas.x * scale_, top_ + (Canvas::kHeight - canvas.y) * scale_};
}

}  // namespace engine
