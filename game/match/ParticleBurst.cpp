/*
 * Lights the flash image at full alpha and tweens it to zero; calls are counted even when no flash
 * is shown.
 */
#include "match/ParticleBurst.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "profile/ReduceMotion.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"

namespace game {

void ParticleBurst::Play() {
  ++plays_;
  if (flash == nullptr || ReduceMotion::IsOn(prefs)) return;
  auto& tweens = engine::TweenSystem::Of(GetEngine());
  // A fade left from the previous hit would fight the new one over alpha.
  tweens.KillTweensOf(*flash);
  engine::Image* image = flash;
  image->color.a = 1.0f;
  tweens.To(
      engine::TweenTarget(*image), [image] { return image->color.a; },
      [image](float a) { image->color.a = a; }, 0.0f, duration);
}

}  // namespace game
