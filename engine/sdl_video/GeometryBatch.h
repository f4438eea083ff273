#pragma once

#include <cstdint>
#include <vector>

#include "core/Math.h"

namespace engine {

// Coloured, optionally textured triangles on their way to SDL_RenderGeometry. Positions are in
// whatever space the producer works in until the renderer maps them to target pixels.
struct GeometryBatch {
  struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;  // texture coordinate, (0, 0) the top-left of the texture
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  // Where each piece starts in `indices`: a piece is a run of triangles in one colour that do not
  // overlap one another (a figure's fill, one segment of its outline). Producers that do not
  // mark pieces leave this empty.
  std::vector<std::size_t> pieces;

  void Clear() {
    vertices.clear();
    indices.clear();
    pieces.clear();
  }
  void StartPiece() { pieces.push_back(indices.size()); }
  // The end in `indices` of piece `p`.
  std::size_t PieceEnd(std::size_t p) const {
    return p + 1 < pieces.size() ? pieces[p + 1] : indices.size();
  }
  // Index of the next vertex added.
  int Next() const { return static_cast<int>(vertices.size()); }
  void Add(Vec2 position, Color color, Vec2 uv = {}) { vertices.push_back({position, color, uv}); }
  void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // A convex outline added as a fan around its first point, as a piece of its own.
  void ConvexFan(const std::vector<Vec2>& outline, Color color);
};

}  // namespace engine
