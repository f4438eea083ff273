#pragma once

#include <functional>
#include <memory>

#include "core/EngineSystem.h"
#include "core/Math.h"
#include "tween/Tween.h"
#include "tween/TweenSequence.h"
#include "tween/TweenTarget.h"

namespace engine {

class Engine;
class GameObject;
class TweenRegistry;

// Tweens for the whole game: created here, stepped once per frame after the frame updates and
// timed sequences (game time by default, real time on request), owned here; callers keep
// Tween handles. Add it once: engine.AddSystem<TweenSystem>(engine), or TweenSystem::Of(engine).
//
// Every tween with a target dies with it: from the moment the object or component is destroyed
// it is killed silently (no update, no completion). The getters and setters of a targeted tween
// are therefore never called on a destroyed target.
class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The engine's tween system, added on first use.
  static TweenSystem& Of(Engine& engine);

  // Free numbers through a getter and a setter; the generic form other modules build on (an
  // image's fill amount, a slider's value).
  Tween To(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter,
           float end, float duration);
  Tween To(TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
           Vec3 end, float duration);
  Tween To(TweenTarget target, std::function<Color()> getter, std::function<void(Color)> setter,
           Color end, float duration);
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
           float duration) {
    return To(TweenTarget{}, std::move(getter), std::move(setter), end, duration);
  }
  Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
           float duration) {
    return To(TweenTarget{}, std::move(getter), std::move(setter), end, duration);
  }
  Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
           float duration) {
    return To(TweenTarget{}, std::move(getter), std::move(setter), end, duration);
  }
  // A number from `from` to `to`, handed to `onValue` on every step.
  Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  // Calls `callback` after `seconds` (a tween: killed like one).
  Tween DelayedCall(float seconds, std::function<void()> callback);

  // Transform tweens of an object (the object is the target). Rotations are degrees about the
  // screen normal, interpolated as numbers: 0 → 350 turns 350 degrees, not −10.
  Tween Move(GameObject& object, Vec3 world, float duration);
  Tween MoveLocal(GameObject& object, Vec3 local, float duration);
  Tween Rotate(GameObject& object, float worldDegrees, float duration);
  Tween RotateLocal(GameObject& object, float localDegrees, float duration);
  // Adds `degrees` to the present world rotation.
  Tween RotateBy(GameObject& object, float degrees, float duration);
  Tween Scale(GameObject& object, Vec3 localScale, float duration);
  Tween Scale(GameObject& object, float uniform, float duration) {
    return Scale(object, Vec3{uniform, uniform, uniform}, duration);
  }

  TweenSequence CreateSequence();

  // Kills every tween whose target is this one; returns how many.
  int KillTweensOf(const std::weak_ptr<const void>& target, bool complete = false);
  int KillTweensOf(const GameObject& object, bool complete = false);
  int KillTweensOf(const Component& component, bool complete = false);
  void KillAll(bool complete = false);
  std::size_t ActiveCount() const;

  void AfterSequences() override;

 private:
  Tween Adopt(std::unique_ptr<TweenCore> core, TweenTarget target, float duration);

  Engine& engine_;
  std::shared_ptr<TweenRegistry> registry_;
};

}  // namespace engine
