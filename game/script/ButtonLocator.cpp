/*
 * Finds a usable button by its object's name and gives the point to click on it. Find searches the
 * current scene before the persistent one and stops at the first match.
 */
#include "script/ButtonLocator.h"

#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace game {

engine::Button* ButtonLocator::Find(engine::Engine& engine, std::string_view name) {
  std::vector<engine::Button*> buttons;
  for (engine::Scene* scene : {&engine.CurrentScene(), &engine.PersistentScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      buttons.clear();
      scene->Root(i).GetComponentsInChildren(buttons);
      for (engine::Button* button : buttons) {
        // A hidden or disabled button of the same name is passed over, so the search goes on to a
        // usable one.
        if (button->GetGameObject().Name() == name && button->interactable &&
            button->IsActiveAndEnabled())
          return button;
      }
    }
  }
  return nullptr;
}

engine::Vec2 ButtonLocator::Centre(const engine::Button& button) {
  const engine::GameObject& object = button.GetGameObject();
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    const engine::Vec3 at = object.Position();
    return {at.x, at.y};
  }
  engine::Vec2 sum{};
  // The mean of the corners is the centre even when the rectangle is rotated: (0,0), (4,0), (4,2),
  // (0,2) sum to (8,4) and give (2,1).
  for (const engine::Vec2& corner : rect->WorldCorners()) sum = sum + corner;
  return {sum.x / 4.0f, sum.y / 4.0f};
}

}  // namespace game
