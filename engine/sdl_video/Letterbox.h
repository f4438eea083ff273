#pragma once

#include "core/Math.h"

namespace engine {

// How the virtual 1920 x 1080 canvas sits in a target of any pixel size: scaled uniformly to the
// largest size that fits, centred, with black bars on the two remaining sides. Canvas points are
// y up from the bottom-left; target pixels are y down from the top-left, as SDL reports them.
class Letterbox {
 public:
  Letterbox(float targetWidth, float targetHeight);

  float Scale() const { return scale_; }
  // The canvas rectangle in target pixels.
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }

  // Exact inverses of each other. Points in the bars map outside 0..1920 x 0..1080; a target
  // with no area maps everything to the canvas origin.
  Vec2 TargetToCanvas(Vec2 pixel) const;
  Vec2 CanvasToTarget(Vec2 canvas) const;

 private:
  float scale_ = 0.0f;
  float left_ = 0.0f;
  float top_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
};

}  // namespace engine
