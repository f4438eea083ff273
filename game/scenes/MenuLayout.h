#pragma once

#include <memory>
#include <string>

#include "core/Math.h"
#include "ui/DrawList.h"

namespace engine {
class AnalyticsService;
class AssetDatabase;
class Button;
class GameObject;
class Image;
class PreferenceStore;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class DataManager;

// What the menu screen builders need from the scene.
struct MenuDeps {
  engine::AssetDatabase* assets = nullptr;
  engine::PreferenceStore* prefs = nullptr;
  DataManager* profile = nullptr;
  engine::AnalyticsService* analytics = nullptr;
};

// The pieces the home, story and free-play layouts are made of: pictures from sprites/menu,
// picture buttons, outlined captions, the black cover, the coin bar. Positions are canvas
// points (origin bottom-left) turned into a full-screen panel's local space by At.
class MenuLayout {
 public:
  static engine::Vec3 At(float x, float y) { return {x - 960.0f, y - 540.0f, 0.0f}; }

  static std::shared_ptr<const engine::Sprite> Menu(const MenuDeps& deps, const std::string& stem);
  // A picture that lets touches through.
  static engine::Image& Picture(engine::GameObject& parent, std::string name,
                                std::shared_ptr<const engine::Sprite> sprite, engine::Vec3 position,
                                engine::Vec2 size);
  // A picture sized to fit `box`, keeping the sprite's proportions.
  static engine::Image& Fitted(engine::GameObject& parent, std::string name,
                               std::shared_ptr<const engine::Sprite> sprite, engine::Vec3 position,
                               engine::Vec2 box);
  static engine::Button& PictureButton(engine::GameObject& parent, std::string name,
                                       std::shared_ptr<const engine::Sprite> sprite,
                                       engine::Vec3 position, engine::Vec2 size);
  // White text with a dark rim, readable over any picture.
  static engine::Text& Caption(
      engine::GameObject& parent, std::string name, std::string text, engine::Vec3 position,
      engine::Vec2 size, int fontSize,
      engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
  // The full-screen black cover of the fades, hidden; made last so it lies over everything.
  static engine::GameObject& BlackCover(engine::GameObject& panel);
  // The coin counter in the style of these screens.
  static void CoinBar(engine::GameObject& panel, const MenuDeps& deps, engine::Vec3 position);
};

}  // namespace game
