#pragma once

#include <memory>

#include "core/Component.h"
#include "core/Math.h"
#include "tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace game {

// One portrait on the search wheel: which slot it heads for and which PvP song it shows. Moves
// run on real time, as the wheel does.
class HorizontalSpinItemControll : public engine::Component {
 public:
  static constexpr float kRestScale = 0.9f;

  int moveToId = 0;  // the slot it is moving to
  int itemId = 0;    // index into the wheel's song list
  engine::Image* icon = nullptr;
  engine::RectTransform* rectTrans = nullptr;
  engine::Tween moveTween;

  // Placed at `pos` (world) at rest scale, showing `iconSprite`.
  void Setup(int moveToId, int itemId, engine::Vec3 pos,
             std::shared_ptr<const engine::Sprite> iconSprite);
  // Jumps to `curPos` and glides to `targetPos` in `moveTime` seconds, linearly; a move still
  // running is dropped.
  void MoveToPos(int moveToId, engine::Vec3 curPos, engine::Vec3 targetPos, float moveTime);
  void SetIcon(std::shared_ptr<const engine::Sprite> iconSprite);
  void ScaleUp();

 protected:
  void OnDisable() override { moveTween.Kill(); }
};

}  // namespace game
