#pragma once

namespace engine {

class DrawList;
class Engine;

// Turns the scene into a DrawList on request (the renderer asks once per frame).
class DrawListBuilder {
 public:
  // Clears `list`, then adds: world drawables (outside any Canvas) by sorting order, ties in scene
  // order; then each canvas in Canvas::InDrawOrder, its drawables depth first in sibling order
  // (a parent under its children, the last child on top). Inactive objects and disabled
  // components draw nothing.
  static void Build(Engine& engine, DrawList& list);
};

}  // namespace engine
