/*
 * Builds a canvas of its own with a red strip and one line of text giving the reason, and keeps it
 * across scene loads.
 */
#include "scenes/StoreNoticeBuilder.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "scenes/UiLayout.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

engine::GameObject& StoreNoticeBuilder::Build(engine::Engine& engine, const std::string& reason) {
  engine::GameObject& root = engine.CreateObject(kObjectName);
  root.AddComponent<engine::Canvas>().sortingOrder = 500;  // above every screen and popup
  // Centred at 1040 and 80 high, the strip covers 1000 to 1080, flush with the top edge.
  engine::Image& strip = UiLayout::Box(root, "Strip", {0.55f, 0.1f, 0.1f, 0.9f},
                                       {960.0f, 1040.0f, 0.0f}, {1920.0f, 80.0f});
  // Label already turns off its own touches, so the strip is the one graphic left that could block
  // the screen below.
  strip.raycastTarget = false;
  engine::Text& text = UiLayout::Label(strip.GetGameObject(), "Text",
                                       "Your progress will not be kept this time: " + reason, {},
                                       {1860.0f, 70.0f}, 28);
  text.color = engine::Color::White();
  engine.DontDestroyOnLoad(root);
  return root;
}

}  // namespace game
