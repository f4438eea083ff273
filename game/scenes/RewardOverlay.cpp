/*
 * Builds panels, pictures, buttons and labels out of UiLayout's boxes and gives them sprites found
 * by stem. Frame returns the panel itself, which is the parent for whatever else an overlay puts
 * on it. Nothing is kept here between calls: each piece belongs to the object tree it was added
 * to, and the returned references point into that tree.
 */
#include "scenes/RewardOverlay.h"

#include "assets/AssetDatabase.h"
#include "core/GameObject.h"
#include "scenes/UiLayout.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {
constexpr engine::Color kDim{0.03f, 0.02f, 0.08f, 0.82f};
constexpr engine::Color kInk{0.106f, 0.063f, 0.188f, 1.0f};
}  // namespace

std::shared_ptr<const engine::Sprite> RewardOverlay::UiSprite(engine::AssetDatabase* assets,
                                                              const std::string& stem) {
  return assets != nullptr ? assets->LoadSprite("sprites/ui/" + stem + ".sprite.json") : nullptr;
}

engine::GameObject& RewardOverlay::Frame(engine::GameObject& canvas, const std::string& name,
                                         const std::string& title, engine::AssetDatabase* assets) {
  engine::GameObject& panel = UiLayout::Panel(canvas, name, kDim, UiLayout::kScreenCentre);
  panel.SetActive(false);
  // Raised above the banner strip at the bottom of the screen.
  Picture(panel, "Frame", assets, "reward_panel", {0.0f, 60.0f, 0.0f}, {1760.0f, 880.0f});
  // The frame's centre at 60 and height of 880 put its top edge at 60 + 440 = 500. The title,
  // centred on 430 and 110 high, spans 375 to 485, so it stays just inside that edge.
  InkLabel(panel, "Title", title, {0.0f, 430.0f, 0.0f}, {740.0f, 110.0f}, 72);
  return panel;
}

engine::Image& RewardOverlay::Picture(engine::GameObject& parent, const std::string& name,
                                      engine::AssetDatabase* assets, const std::string& stem,
                                      engine::Vec3 position, engine::Vec2 size) {
  engine::Image& image = UiLayout::Box(parent, name, engine::Color::White(), position, size);
  image.sprite = UiSprite(assets, stem);
  // A picture is decoration and takes no pointer hits, so it can overlap a button without
  // swallowing its presses. PictureButton leaves this flag alone, since its face has to be hit.
  image.raycastTarget = false;
  return image;
}

engine::Button& RewardOverlay::PictureButton(engine::GameObject& parent, const std::string& name,
                                             engine::AssetDatabase* assets, const std::string& stem,
                                             const std::string& label, engine::Vec3 position,
                                             engine::Vec2 size) {
  engine::Image& face = UiLayout::Box(parent, name, engine::Color::White(), position, size);
  face.sprite = UiSprite(assets, stem);
  if (!label.empty()) {
    // The label box is as large as the face and sits 4 units higher.
    InkLabel(face.GetGameObject(), "Label", label, {0.0f, 4.0f, 0.0f}, size, 50);
  }
  return face.GetGameObject().AddComponent<engine::Button>();
}

engine::Text& RewardOverlay::InkLabel(engine::GameObject& parent, const std::string& name,
                                      const std::string& text, engine::Vec3 position,
                                      engine::Vec2 size, int fontSize) {
  engine::Text& label = UiLayout::Label(parent, name, text, position, size, fontSize);
  label.color = engine::Color::White();
  label.outlineColor = kInk;
  label.outlineWidth = 5.0f;
  return label;
}

}  // namespace game
