/*
 * Creates the UI objects that menu screens are composed from, each under the parent passed in. The
 * image helpers build on one another: Fitted works out a size and hands over to Picture, and
 * PictureButton takes Picture's result and turns touches back on. A null sprite does not stop a
 * piece from being created, so a layout keeps its structure without its art. CoinBar instead
 * restyles a bar that another builder has already made.
 */
#include "scenes/MenuLayout.h"

#include <algorithm>
#include <utility>

#include "assets/AssetDatabase.h"
#include "core/GameObject.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiLayout.h"
#include "settings/UICoinBarControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

std::shared_ptr<const engine::Sprite> MenuLayout::Menu(const MenuDeps& deps,
                                                       const std::string& stem) {
  if (deps.assets == nullptr) return nullptr;
  return deps.assets->LoadSprite("sprites/menu/" + stem + ".sprite.json");
}

engine::Image& MenuLayout::Picture(engine::GameObject& parent, std::string name,
                                   std::shared_ptr<const engine::Sprite> sprite,
                                   engine::Vec3 position, engine::Vec2 size) {
  engine::Image& image =
      UiLayout::Box(parent, std::move(name), engine::Color::White(), position, size);
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return image;
}

engine::Image& MenuLayout::Fitted(engine::GameObject& parent, std::string name,
                                  std::shared_ptr<const engine::Sprite> sprite,
                                  engine::Vec3 position, engine::Vec2 box) {
  engine::Vec2 size = box;
  // A missing sprite, or one with a zero side, takes the whole box, which also keeps the divisions
  // below away from zero.
  if (sprite != nullptr && sprite->nativeSize.x > 0.0f && sprite->nativeSize.y > 0.0f) {
    // The smaller ratio wins so that neither side overflows: a 200 by 100 sprite in a 300 by 300
    // box gets k = min(1.5, 3) = 1.5 and becomes 300 by 150. Small sprites are enlarged too, as k
    // has no cap at 1.
    const float k = std::min(box.x / sprite->nativeSize.x, box.y / sprite->nativeSize.y);
    size = sprite->nativeSize * k;
  }
  return Picture(parent, std::move(name), std::move(sprite), position, size);
}

engine::Button& MenuLayout::PictureButton(engine::GameObject& parent, std::string name,
                                          std::shared_ptr<const engine::Sprite> sprite,
                                          engine::Vec3 position, engine::Vec2 size) {
  engine::Image& face = Picture(parent, std::move(name), std::move(sprite), position, size);
  // Picture has just turned touches off, so this must follow it or the button's face would ignore
  // them.
  face.raycastTarget = true;
  return face.GetGameObject().AddComponent<engine::Button>();
}

engine::Text& MenuLayout::Caption(engine::GameObject& parent, std::string name, std::string text,
                                  engine::Vec3 position, engine::Vec2 size, int fontSize,
                                  engine::TextAlignment alignment) {
  engine::Text& label =
      UiLayout::Label(parent, std::move(name), std::move(text), position, size, fontSize);
  label.alignment = alignment;
  label.outlineColor = engine::Color{0.106f, 0.063f, 0.188f, 1.0f};
  // The rim grows with the text but is at least 2 wide: size 48 gets 4, while size 18 would get
  // 1.5 and is raised to 2.
  label.outlineWidth = std::max(2.0f, static_cast<float>(fontSize) / 12.0f);
  return label;
}

engine::GameObject& MenuLayout::BlackCover(engine::GameObject& panel) {
  // Alpha starts at zero as well, so activating the cover shows nothing until its colour is
  // changed.
  engine::Image& cover =
      UiLayout::Box(panel, "blackPanel", {0.0f, 0.0f, 0.0f, 0.0f}, {}, UiLayout::kScreenSize);
  cover.GetGameObject().SetActive(false);
  return cover.GetGameObject();
}

void MenuLayout::CoinBar(engine::GameObject& panel, const MenuDeps& deps, engine::Vec3 position) {
  UICoinBarControll& coins = SettingsPanelBuilder::CoinBar(panel, deps.profile, position);
  engine::GameObject& bar = coins.GetGameObject();
  if (auto* frame = bar.GetComponent<engine::Image>()) {
    frame->sprite = Menu(deps, "coin_plate");
    // White replaces the tint the bar was built with, so the plate keeps the colours of its art.
    frame->color = engine::Color::White();
  }
  if (engine::GameObject* icon = bar.Find("Icon")) {
    if (auto* image = icon->GetComponent<engine::Image>()) {
      image->sprite =
          deps.assets != nullptr ? deps.assets->LoadSprite("sprites/ui/coin.sprite.json") : nullptr;
      image->color = engine::Color::White();
    }
    icon->localPosition = {-120.0f, 0.0f, 0.0f};
  }
  if (coins.coinText != nullptr) {
    coins.coinText->outlineColor = engine::Color{0.106f, 0.063f, 0.188f, 1.0f};
    coins.coinText->outlineWidth = 4.0f;
  }
}

}  // namespace game
