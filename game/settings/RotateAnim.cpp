/*
 * Starts a single tween that restarts forever; with linear easing, a 360 degree turn joins up
 * without a visible jump.
 */
#include "settings/RotateAnim.h"

#include "core/GameObject.h"
#include "tween/TweenSystem.h"

namespace game {

void RotateAnim::Start() {
  engine::TweenSystem::Of(GetEngine())
      .RotateBy(GetGameObject(), targetRotate.z, time)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUpdate(true);
}

}  // namespace game
