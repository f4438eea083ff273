#include "core/WorldFrame.h"

#include <numbers>

namespace engine {

WorldFrame WorldFrame::Child(Vec3 position, float degrees, Vec3 localScale) const {
  const float r = degrees * (std::numbers::pi_v<float> / 180.0f);
  // Most objects are not turned: skip the library's cos and sin, as the chain walk does.
  const float c = r == 0.0f ? 1.0f : std::cos(r);
  const float s = r == 0.0f ? r : std::sin(r);
  // The child's own map is rotate(scale(p)) + position; composed after this frame's.
  const float cxx = c * localScale.x, cxy = -s * localScale.y;
  const float cyx = s * localScale.x, cyy = c * localScale.y;
  WorldFrame f;
  f.xx = xx * cxx + xy * cyx;
  f.xy = xx * cxy + xy * cyy;
  f.yx = yx * cxx + yy * cyx;
  f.yy = yx * cxy + yy * cyy;
  const Vec3 origin = Apply(position);
  f.tx = origin.x;
  f.ty = origin.y;
  f.zScale = zScale * localScale.z;
  f.tz = origin.z;
  f.rotation = rotation + degrees;
  f.scale = {scale.x * localScale.x, scale.y * localScale.y, scale.z * localScale.z};
  return f;
}

}  // namespace engine
