/*
 * Moves one portrait on behalf of the wheel: Setup places it and sets its picture, and MoveToPos
 * replaces the running glide with a new one. The wheel reads moveToId and itemId back to work out
 * the next step.
 */
#include "pvp/HorizontalSpinItemControll.h"

#include <utility>

#include "core/GameObject.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"

namespace game {

void HorizontalSpinItemControll::Setup(int moveTo, int item, engine::Vec3 pos,
                                       std::shared_ptr<const engine::Sprite> iconSprite) {
  moveToId = moveTo;
  itemId = item;
  GetGameObject().SetPosition(pos);
  if (icon != nullptr) icon->sprite = std::move(iconSprite);
  GetGameObject().localScale = {kRestScale, kRestScale, 1.0f};
}

void HorizontalSpinItemControll::MoveToPos(int moveTo, engine::Vec3 curPos, engine::Vec3 targetPos,
                                           float moveTime) {
  moveToId = moveTo;
  // The old tween has to go before the position is set, or it would keep pulling the object
  // towards its former target.
  moveTween.Kill();
  GetGameObject().SetPosition(curPos);
  moveTween = engine::TweenSystem::Of(GetEngine())
                  .Move(GetGameObject(), targetPos, moveTime)
                  .SetEase(engine::Ease::Linear)
                  .SetUpdate(true);
}

void HorizontalSpinItemControll::SetIcon(std::shared_ptr<const engine::Sprite> iconSprite) {
  if (icon == nullptr) return;
  icon->sprite = std::move(iconSprite);
  // Unlike Setup, this also fits the image's size to the new sprite.
  icon->SetNativeSize();
}

void HorizontalSpinItemControll::ScaleUp() {
  engine::TweenSystem::Of(GetEngine())
      .Scale(GetGameObject(), 1.3f, 0.3f)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true);
}

}  // namespace game
