/*
 * Creates tweens and steps them once per frame through the registry. Every creation path ends in
 * Adopt, which fills in the core, hands it to the registry and returns a handle built from the
 * registry pointer and the id. The object helpers are calls to To whose lambdas hold a raw object
 * pointer; the same object is passed as the target, so the tween ends with it and the pointer is
 * not used afterwards. Killing and counting are passed on to the registry.
 */
#include "tween/TweenSystem.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "tween/SequenceCore.h"
#include "tween/TweenRegistry.h"
#include "tween/ValueTween.h"

namespace engine {

TweenSystem::TweenSystem(Engine& engine)
    : engine_(engine), registry_(std::make_shared<TweenRegistry>(engine.Log())) {}

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Of(Engine& engine) {
  if (auto* existing = engine.GetSystem<TweenSystem>()) return *existing;
  return engine.AddSystem<TweenSystem>(engine);
}

Tween TweenSystem::Adopt(std::unique_ptr<TweenCore> core, TweenTarget target, float duration) {
  // Update skips a tween whose createdFrame equals the current frame, so one made in frame 100
  // first moves in frame 101.
  core->createdFrame = engine_.GetTime().frameCount;
  core->target = std::move(target);
  // A negative duration becomes 0.
  core->duration = duration > 0.0f ? duration : 0.0f;
  TweenCore& added = registry_->Add(std::move(core));
  return Tween(registry_, added.id);
}

Tween TweenSystem::To(TweenTarget target, std::function<float()> getter,
                      std::function<void(float)> setter, float end, float duration) {
  // The getter is only stored here. The start value is read later, in ValueTween::Capture, so
  // changes made to the value before then are taken into account.
  return Adopt(ValueTween<float>::Make(*registry_, std::move(getter), std::move(setter), end),
               std::move(target), duration);
}

Tween TweenSystem::To(TweenTarget target, std::function<Vec3()> getter,
                      std::function<void(Vec3)> setter, Vec3 end, float duration) {
  return Adopt(ValueTween<Vec3>::Make(*registry_, std::move(getter), std::move(setter), end),
               std::move(target), duration);
}

Tween TweenSystem::To(TweenTarget target, std::function<Color()> getter,
                      std::function<void(Color)> setter, Color end, float duration) {
  return Adopt(ValueTween<Color>::Make(*registry_, std::move(getter), std::move(setter), end),
               std::move(target), duration);
}

Tween TweenSystem::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  // The getter returns a constant, which Capture takes as the start: from 2 to 10, an eased
  // fraction of 0.25 hands 4 to onValue. There is no target, so the tween does not end with any
  // object.
  return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> callback) {
  // The delay is the whole wait, as the tween itself has no length. Its setter is empty and
  // ApplyFraction skips it, which leaves the completion callback as the only effect.
  return Value(0.0f, 1.0f, 0.0f, {}).SetDelay(seconds).OnComplete(std::move(callback));
}

Tween TweenSystem::Move(GameObject& object, Vec3 world, float duration) {
  GameObject* o = &object;
  return To(
      object, [o] { return o->Position(); }, [o](Vec3 v) { o->SetPosition(v); }, world, duration);
}

Tween TweenSystem::MoveLocal(GameObject& object, Vec3 local, float duration) {
  GameObject* o = &object;
  return To(
      object, [o] { return o->localPosition; }, [o](Vec3 v) { o->localPosition = v; }, local,
      duration);
}

Tween TweenSystem::Rotate(GameObject& object, float worldDegrees, float duration) {
  GameObject* o = &object;
  return To(
      object, [o] { return o->Rotation(); }, [o](float v) { o->SetRotation(v); }, worldDegrees,
      duration);
}

Tween TweenSystem::RotateLocal(GameObject& object, float localDegrees, float duration) {
  GameObject* o = &object;
  return To(
      object, [o] { return o->localRotation; }, [o](float v) { o->localRotation = v; },
      localDegrees, duration);
}

Tween TweenSystem::RotateBy(GameObject& object, float degrees, float duration) {
  // Setting relative after creation works because the end is worked out in Capture: an object at
  // 30 degrees then, with 90 to add, turns to 120.
  return Rotate(object, degrees, duration).SetRelative();
}

Tween TweenSystem::Scale(GameObject& object, Vec3 localScale, float duration) {
  GameObject* o = &object;
  return To(
      object, [o] { return o->localScale; }, [o](Vec3 v) { o->localScale = v; }, localScale,
      duration);
}

TweenSequence TweenSystem::CreateSequence() {
  // The empty target never counts as gone, so the sequence is not tied to an object unless it is
  // given one. Adopt returns a plain Tween, so its id is wrapped again below to offer the sequence
  // calls.
  const Tween t = Adopt(std::make_unique<SequenceCore>(), TweenTarget{}, 0.0f);
  return TweenSequence(registry_, t.Id());
}

int TweenSystem::KillTweensOf(const std::weak_ptr<const void>& target, bool complete) {
  return registry_->KillTarget(target, complete);
}

int TweenSystem::KillTweensOf(const GameObject& object, bool complete) {
  // The same token that TweenTarget stores for an object, which is what SameAs compares.
  return KillTweensOf(object.LifeToken(), complete);
}

int TweenSystem::KillTweensOf(const Component& component, bool complete) {
  return KillTweensOf(component.LifeToken(), complete);
}

void TweenSystem::KillAll(bool complete) {
  registry_->KillAll(complete);
}

std::size_t TweenSystem::ActiveCount() const {
  return registry_->ActiveCount();
}

void TweenSystem::AfterSequences() {
  const Time& time = engine_.GetTime();
  // Both deltas are passed because each tween picks one by its realTime flag. The frame count
  // comes from the same clock as createdFrame in Adopt, which the comparison in Update relies on.
  registry_->Update(time.frameCount, time.deltaTime, time.unscaledDeltaTime);
}

}  // namespace engine
