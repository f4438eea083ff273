/*
 * Fills a draw list in two passes, world drawables first and then widgets canvas by canvas. Each
 * drawable adds its own items through Collect, and the list stamps them with its current space, so
 * SetSpace must come before each pass.
 */
#include "ui/DrawListBuilder.h"

#include <algorithm>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "ui/Canvas.h"
#include "ui/DrawList.h"
#include "ui/IDrawable.h"

namespace engine {
namespace {

bool Draws(const IDrawable* drawable) {
  // A cross-cast, as IDrawable gives no access to the component state; a drawable that is no
  // Component is left out.
  const auto* component = dynamic_cast<const Component*>(drawable);
  return component != nullptr && component->IsActiveAndEnabled();
}

}  // namespace

void DrawListBuilder::Build(Engine& engine, DrawList& list) {
  list.Clear();
  std::vector<IDrawable*> world;
  for (Scene* scene : {&engine.CurrentScene(), &engine.PersistentScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      // Interface trees hang from root canvases; skipping them keeps this pass to world objects.
      if (scene->Root(i).GetComponent<Canvas>() == nullptr) {
        scene->Root(i).GetComponentsInChildren(world);
      }
    }
  }
  std::erase_if(world, [](IDrawable* d) {
    // Draws comes first because it proves the cast to Component succeeds. The parent search
    // catches canvases placed below ordinary roots.
    return !Draws(d) || dynamic_cast<Component*>(d)->GetGameObject().GetComponentInParent<Canvas>();
  });
  std::stable_sort(world.begin(), world.end(), [](const IDrawable* a, const IDrawable* b) {
    return a->SortingOrder() < b->SortingOrder();
  });
  list.SetSpace(DrawSpace::World);
  for (const IDrawable* drawable : world) drawable->Collect(list);

  list.SetSpace(DrawSpace::Canvas);
  std::vector<IDrawable*> widgets;
  for (Canvas* canvas : Canvas::InDrawOrder(engine)) {
    // GetComponentsInChildren appends, so without this earlier widgets would be drawn again.
    widgets.clear();
    canvas->GetGameObject().GetComponentsInChildren(widgets);
    for (const IDrawable* drawable : widgets) {
      if (Draws(drawable)) drawable->Collect(list);
    }
  }
}

}  // namespace engine
