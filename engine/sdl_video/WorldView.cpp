/*
 * Derives the canvas origin and per-axis scale that ToCanvas applies, from a camera or from fixed
 * defaults.
 */
#include "sdl_video/WorldView.h"

#include "camera/Camera.h"
#include "ui/Canvas.h"

namespace engine {

namespace {
constexpr float kDefaultOrthographicSize = 5.0f;
}  // namespace

WorldView::WorldView()
    : origin_{Canvas::kWidth * 0.5f, Canvas::kHeight * 0.5f},
      xUnit_(Canvas::kHeight * 0.5f / kDefaultOrthographicSize),
      yUnit_(Canvas::kHeight * 0.5f / kDefaultOrthographicSize) {}

WorldView::WorldView(const Camera& camera) {
  const Vec3 origin = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
  const Vec3 x = camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f});
  const Vec3 y = camera.WorldToScreenPoint({0.0f, 1.0f, 0.0f});
  origin_ = origin.xy();
  // Subtracting the origin leaves pixels per unit: an origin at 960 and a probe at 1068 give 108.
  xUnit_ = x.x - origin.x;
  yUnit_ = y.y - origin.y;
}

}  // namespace engine
