/*
 * Turns a sprite's shapes into pixels by testing sample points against signed distances, negative
 * inside a shape and positive outside. For each sample the shapes are blended in list order, so
 * later ones lie on top. The samples of a pixel are then averaged with their alpha as weight and
 * stored as bytes. The cost grows with pixels times samples times shapes, which suits small
 * pictures.
 */
#include "Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <stb_image_write.h>

namespace artgen {
namespace {

using engine::Vec2;
using engine::VectorShape;

float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// The box is shrunk by the radius, measured against, and the radius taken off again, which rounds
// the corners. With half size (10, 5), radius 2 and a point 13 to the right, q is (5, -3) and the
// result is 5 - 2 = 3.
float BoxDistance(Vec2 p, Vec2 centre, Vec2 half, float radius) {
  const Vec2 q{std::fabs(p.x - centre.x) - half.x + radius,
               std::fabs(p.y - centre.y) - half.y + radius};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float EllipseDistance(Vec2 p, Vec2 centre, Vec2 half) {
  // Distance in the ellipse's unit circle, scaled back by the smaller radius: close enough
  // near the edge, where it matters.
  const Vec2 n{(p.x - centre.x) / half.x, (p.y - centre.y) / half.y};
  return (Length(n) - 1.0f) * std::min(half.x, half.y);
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& pts) {
  float best = 1e30f;
  bool inside = false;
  // The index j trails i and starts at the last point, so the closing edge is included. With no
  // points the loop does not run and the huge distance paints nothing.
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Vec2 a = pts[j], b = pts[i];
    const Vec2 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Two equal neighbouring points give a zero-length edge; t is then 0 and the distance is taken
    // to that point.
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, Length(ap - ab * t));
    // Each edge crossed to the right of the point flips the state. An edge counts only when its
    // ends lie on different sides of p.y, so ab.y cannot be zero in the division and a shared
    // corner is not counted twice.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ab.x / ab.y) inside = !inside;
  }
  return inside ? -best : best;
}

float Distance(const VectorShape& s, Vec2 p) {
  const Vec2 centre = (s.min + s.max) * 0.5f;
  const Vec2 half = (s.max - s.min) * 0.5f;
  switch (s.kind) {
    case VectorShape::Kind::Rectangle:
    case VectorShape::Kind::Arrow:
      return BoxDistance(p, centre, half, 0);
    case VectorShape::Kind::RoundedRectangle:
      // The radius is capped at half the shorter side, where the ends become full semicircles.
      return BoxDistance(p, centre, half, std::min(s.cornerRadius, std::min(half.x, half.y)));
    case VectorShape::Kind::Circle:
      return EllipseDistance(p, centre, half);
    case VectorShape::Kind::Polygon:
      return PolygonDistance(p, s.points);
  }
  return 1e30f;
}

// Lays c over dst with straight alpha. Half-opaque black over opaque white gives alpha 0.5 + 0.5 =
// 1 and channels of 0.5. When both are fully transparent it returns early, before the division by
// a zero alpha.
void Blend(std::array<float, 4>& dst, engine::Color c) {
  const float a = c.a + dst[3] * (1 - c.a);
  if (a <= 0) return;
  dst[0] = (c.r * c.a + dst[0] * dst[3] * (1 - c.a)) / a;
  dst[1] = (c.g * c.a + dst[1] * dst[3] * (1 - c.a)) / a;
  dst[2] = (c.b * c.a + dst[2] * dst[3] * (1 - c.a)) / a;
  dst[3] = a;
}

}  // namespace

std::vector<std::uint8_t> Rasterizer::Draw(const engine::Sprite& sprite, int width, int height) {
  constexpr int kSamples = 4;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width * height * 4));
  const float sx = sprite.nativeSize.x / static_cast<float>(width);
  const float sy = sprite.nativeSize.y / static_cast<float>(height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      std::array<float, 4> sum{};
      for (int k = 0; k < kSamples * kSamples; ++k) {
        // Samples sit at the centres of a 4 by 4 grid inside the pixel. The row is flipped because
        // sprite y points up while image rows run down.
        const Vec2 p{
            (static_cast<float>(col) + (static_cast<float>(k % kSamples) + 0.5f) / kSamples) * sx,
            (static_cast<float>(height - 1 - row) +
             (static_cast<float>(k / kSamples) + 0.5f) / kSamples) *
                sy};
        std::array<float, 4> px{};
        for (const VectorShape& s : sprite.shapes) {
          const float d = Distance(s, p);
          // The stroke reaches half its width to either side of the edge and replaces the fill
          // there, so a translucent outline does not show its own fill beneath.
          if (s.outlineWidth > 0 && std::fabs(d) <= s.outlineWidth / 2) {
            Blend(px, s.outline);
          } else if (d < 0) {
            Blend(px, s.fill);
          }
        }
        // Colours are weighted by alpha so that empty samples do not darken edges. If 8 of 16
        // samples are opaque red, the pixel stays full red and its alpha becomes 128.
        for (int c = 0; c < 3; ++c) sum[c] += px[c] * px[3];
        sum[3] += px[3];
      }
      std::uint8_t* dst = &out[static_cast<std::size_t>((row * width + col) * 4)];
      for (int c = 0; c < 3; ++c) {
        dst[c] = static_cast<std::uint8_t>(sum[3] > 0 ? std::lround(255 * sum[c] / sum[3]) : 0);
      }
      dst[3] = static_cast<std::uint8_t>(std::lround(255 * sum[3] / (kSamples * kSamples)));
    }
  }
  return out;
}

void Rasterizer::WritePng(const engine::Sprite& sprite, int width, int height,
                          const std::filesystem::path& file) {
  const auto pixels = Draw(sprite, width, height);
  if (stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

}  // namespace artgen
