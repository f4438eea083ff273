#pragma once

#include <memory>
#include <string>

#include "core/Math.h"

namespace engine {
class AssetDatabase;
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// The pieces the daily-reward and lucky-spin overlays share: a dimmed screen with the reward
// frame and its title ribbon, picture buttons, and labels with an ink rim.
class RewardOverlay {
 public:
  // "sprites/ui/<stem>.sprite.json"; none (logged by the asset database) when missing.
  static std::shared_ptr<const engine::Sprite> UiSprite(engine::AssetDatabase* assets,
                                                        const std::string& stem);
  // A full-screen panel, built hidden, that blocks what lies below; the frame and the title.
  static engine::GameObject& Frame(engine::GameObject& canvas, const std::string& name,
                                   const std::string& title, engine::AssetDatabase* assets);
  static engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                                engine::AssetDatabase* assets, const std::string& stem,
                                engine::Vec3 position, engine::Vec2 size);
  // A button drawn by the sprite `stem`, with a label (may be empty) on its face.
  static engine::Button& PictureButton(engine::GameObject& parent, const std::string& name,
                                       engine::AssetDatabase* assets, const std::string& stem,
                                       const std::string& label, engine::Vec3 position,
                                       engine::Vec2 size);
  static engine::Text& InkLabel(engine::GameObject& parent, const std::string& name,
                                const std::string& text, engine::Vec3 position, engine::Vec2 size,
                                int fontSize);
};

}  // namespace game
