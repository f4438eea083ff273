/*
 * Gathers the canvases of both scenes, drops disabled and nested ones, and sorts the rest by
 * sortingOrder.
 */
#include "ui/Canvas.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"

namespace engine {

std::vector<Canvas*> Canvas::InDrawOrder(Engine& engine) {
  std::vector<Canvas*> all;
  for (Scene* scene : {&engine.CurrentScene(), &engine.PersistentScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      scene->Root(i).GetComponentsInChildren(all);
    }
  }
  std::vector<Canvas*> outer;
  for (Canvas* canvas : all) {
    const GameObject* parent = canvas->GetGameObject().Parent();
    // The search starts at the parent so that a canvas does not find itself.
    if (!canvas->Enabled() || (parent != nullptr && parent->GetComponentInParent<Canvas>())) {
      continue;
    }
    outer.push_back(canvas);
  }
  // Must be stable: equal orders keep the scene order gathered above.
  std::stable_sort(outer.begin(), outer.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return outer;
}

}  // namespace engine
