#pragma once

#include <vector>

#include "core/Component.h"

namespace engine {

class Engine;

// The root of a tree of widgets drawn over the world (screen-space overlay) on the virtual
// landscape canvas. The canvas object sits at the origin with unit scale, so its widgets' world
// positions are canvas pixels. Canvases draw in rising `sortingOrder`; equal orders draw in scene
// order (current scene, then the kept scene; roots in sibling order). A Canvas below another
// Canvas is part of the outer one and its own order is not used.
class Canvas : public Component {
 public:
  static constexpr float kWidth = 1920.0f;
  static constexpr float kHeight = 1080.0f;

  int sortingOrder = 0;

  // The outermost canvases that are active and enabled, bottom first.
  static std::vector<Canvas*> InDrawOrder(Engine& engine);
};

}  // namespace engine
