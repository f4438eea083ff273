#pragma once

namespace engine {

class DrawList;

// Something a component draws: widgets, world sprites, skeletons. Implemented by components;
// the DrawListBuilder calls Collect on the active and enabled ones in draw order.
class IDrawable {
 public:
  virtual ~IDrawable() = default;
  // Appends this frame's items. Called once per built list, on the main thread.
  virtual void Collect(DrawList& list) const = 0;
  // World drawables only (outside any Canvas): lower orders draw first; equal orders keep scene
  // order. Widgets draw in canvas and sibling order instead.
  virtual int SortingOrder() const { return 0; }
};

}  // namespace engine
