/*
 * Fills a wheel segment's label; the overload with a number first runs the picture-only one, which
 * hides the number text, then shows that text again with the number in it.
 */
#include "rewards/UILuckySpinItem.h"

#include <string>
#include <utility>

#include "core/GameObject.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

void UILuckySpinItem::Setup(std::shared_ptr<const engine::Sprite> sprite, int num) {
  Setup(std::move(sprite));
  if (numText == nullptr) return;
  numText->GetGameObject().SetActive(true);
  numText->text = std::to_string(num);
}

void UILuckySpinItem::Setup(std::shared_ptr<const engine::Sprite> sprite) {
  if (icon != nullptr) {
    icon->sprite = std::move(sprite);
    icon->SetNativeSize();
  }
  if (numText != nullptr) numText->GetGameObject().SetActive(false);
}

}  // namespace game
