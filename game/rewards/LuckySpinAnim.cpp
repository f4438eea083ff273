/*
 * Plays a spin as two chained tweens: a long one that overshoots by `additionAngle` and a shorter
 * one that takes the same angle back. Both rotations are relative, so `currentAngle` keeps the
 * last segment's angle for the next turn to start from. The caller's callback is passed from the
 * first tween to the second and runs last.
 */
#include "rewards/LuckySpinAnim.h"

#include <utility>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "tween/Tween.h"
#include "tween/TweenSystem.h"
#include "ui/PointerInput.h"

namespace game {

namespace {
constexpr float kSegmentDegrees = 45.0f;
constexpr int kDebugSegment = 3;
}  // namespace

float LuckySpinAnim::TurnAngle(float previous, float target, bool firstTurn) const {
  const float turn = static_cast<float>(round) * 360.0f + additionAngle + previous - target;
  return firstTurn ? turn + delta : turn;
}

void LuckySpinAnim::PlaySpinAnim(int rewardIndex, std::function<void()> finish) {
  if (Spiner == nullptr) {
    Log().Error("LuckySpinAnim: no wheel to turn");
    if (finish) finish();
    return;
  }
  const float previous = currentAngle;
  const float target = static_cast<float>(rewardIndex) * kSegmentDegrees;
  currentAngle = target;
  // Has to read `timeSpin` before it is incremented, or `delta` would not be added on the first
  // turn.
  const float turn = TurnAngle(previous, target, timeSpin == 0);
  ++timeSpin;
  turning_ = true;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetEngine());
  engine::GameObject* wheel = Spiner;
  tweens.RotateBy(*wheel, turn, spinTime)
      .SetEase(ease)
      .OnComplete([this, wheel, &tweens, finish = std::move(finish)]() mutable {
        tweens.RotateBy(*wheel, -additionAngle, spinTime2)
            .SetEase(engine::Ease::OutBounce)
            .OnComplete([this, finish = std::move(finish)] {
              // Cleared before the callback, so code run by `finish` already sees the wheel as
              // free.
              turning_ = false;
              if (finish) finish();
            });
      });
}

void LuckySpinAnim::OnEnable() {
  if (auto* input = GetEngine().GetSystem<engine::PointerInput>()) {
    keyListener_ = input->onKey.AddListener([this](const engine::KeyEvent& key) { OnKey(key); });
  }
}

void LuckySpinAnim::OnDisable() {
  if (auto* input = GetEngine().GetSystem<engine::PointerInput>()) {
    input->onKey.RemoveListener(keyListener_);
  }
  keyListener_ = 0;
}

void LuckySpinAnim::OnKey(const engine::KeyEvent& key) {
  if (key.key != engine::KeyCode::Space || !key.down || key.repeat || turning_) return;
  PlaySpinAnim(kDebugSegment, nullptr);
}

}  // namespace game
