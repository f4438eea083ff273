#pragma once

#include <string>

#include "core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The few widget shapes the builders lay out. Positions are local to the parent's pivot, in
// canvas pixels; a full-screen panel under a canvas sits at the canvas centre.
class UiLayout {
 public:
  static constexpr engine::Vec3 kScreenCentre{960.0f, 540.0f, 0.0f};
  static constexpr engine::Vec2 kScreenSize{1920.0f, 1080.0f};

  // A rectangle with a plain colour that catches touches, so what lies below gets none.
  static engine::GameObject& Panel(engine::GameObject& parent, std::string name,
                                   engine::Color color, engine::Vec3 position = {},
                                   engine::Vec2 size = kScreenSize);
  static engine::Image& Box(engine::GameObject& parent, std::string name, engine::Color color,
                            engine::Vec3 position, engine::Vec2 size);
  // A label that hands its touches through to whatever lies below.
  static engine::Text& Label(engine::GameObject& parent, std::string name, std::string text,
                             engine::Vec3 position, engine::Vec2 size, int fontSize = 48);
  static engine::Button& MakeButton(engine::GameObject& parent, std::string name, std::string label,
                                    engine::Vec3 position, engine::Vec2 size = {360.0f, 110.0f});
};

}  // namespace game
