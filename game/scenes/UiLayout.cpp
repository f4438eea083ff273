/*
 * Creates the basic widgets as children of a given parent and returns references to them for
 * further wiring. Each shape is built on a simpler one: all start from the same placed object, a
 * panel is a box seen as its object, and a button is a box with a label on it.
 */
#include "scenes/UiLayout.h"

#include <utility>

#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

namespace {
// Gives the new child its position and its rectangle before any graphic is added, so every widget
// here has a size from the start.
engine::GameObject& Placed(engine::GameObject& parent, std::string name, engine::Vec3 position,
                           engine::Vec2 size) {
  engine::GameObject& object = parent.CreateChild(std::move(name));
  object.localPosition = position;
  object.AddComponent<engine::RectTransform>().size = size;
  return object;
}
}  // namespace

engine::GameObject& UiLayout::Panel(engine::GameObject& parent, std::string name,
                                    engine::Color color, engine::Vec3 position, engine::Vec2 size) {
  return Box(parent, std::move(name), color, position, size).GetGameObject();
}

engine::Image& UiLayout::Box(engine::GameObject& parent, std::string name, engine::Color color,
                             engine::Vec3 position, engine::Vec2 size) {
  auto& image = Placed(parent, std::move(name), position, size).AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& UiLayout::Label(engine::GameObject& parent, std::string name, std::string text,
                              engine::Vec3 position, engine::Vec2 size, int fontSize) {
  auto& label = Placed(parent, std::move(name), position, size).AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.alignment = engine::TextAlignment::MiddleCenter;
  label.raycastTarget = false;
  return label;
}

engine::Button& UiLayout::MakeButton(engine::GameObject& parent, std::string name,
                                     std::string label, engine::Vec3 position, engine::Vec2 size) {
  // The box is the button's visible face and its touch area. The label on top has the same size
  // but ignores touches, so a press on the text still reaches the face.
  engine::Image& face = Box(parent, std::move(name), {0.95f, 0.75f, 0.2f, 1.0f}, position, size);
  engine::GameObject& object = face.GetGameObject();
  Label(object, "Label", std::move(label), {}, size, 44).color = engine::Color::Black();
  // The button goes on the same object as the face, not on the label's.
  return object.AddComponent<engine::Button>();
}

}  // namespace game
