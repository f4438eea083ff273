/*
 * Forwards each handle call to the tween found by id in a weakly held registry. Nothing is cached
 * between calls, so a handle whose tween or registry has gone falls through to a no-op or a
 * default result.
 */
#include "tween/Tween.h"

#include "core/Logger.h"
#include "tween/TweenRegistry.h"

namespace engine {

// The returned pointer is borrowed and the registry lock ends on return, so use it at once and
// don't store it.
TweenCore* Tween::Core() const {
  const auto registry = registry_.lock();
  return registry ? registry->Find(id_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenCore* t = Core()) t->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenCore* t = Core()) t->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenCore* t = Core();
  if (t == nullptr) return *this;
  // A sequence schedules a child by its Span, which counts endless loops as one cycle, so the
  // setting is cut to match.
  if (loops < 0 && t->parent != 0) {
    Registry()->Log().Warning("An endless tween inside a sequence plays one cycle");
    loops = 1;
  }
  t->loops = loops == 0 ? 1 : loops;
  t->loopType = type;
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  if (TweenCore* t = Core()) t->realTime = realTime;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* t = Core()) t->relative = relative;
  return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
  if (TweenCore* t = Core()) t->target = std::move(target);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenCore* t = Core()) t->onUpdate = std::move(callback);
  return *this;
}

// Replaces the earlier callback rather than adding a second one, as OnUpdate does.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenCore* t = Core()) t->onComplete = std::move(callback);
  return *this;
}

// Holds the registry for the whole call, so it outlives Kill even if a completion callback
// releases its last other owner.
void Tween::Kill(bool complete) {
  const auto registry = registry_.lock();
  if (!registry) return;
  if (TweenCore* t = registry->Find(id_)) registry->Kill(*t, complete);
}

void Tween::Pause() {
  if (TweenCore* t = Core()) t->paused = true;
}

void Tween::Play() {
  if (TweenCore* t = Core()) t->paused = false;
}

bool Tween::IsPaused() const {
  const TweenCore* t = Core();
  return t != nullptr && t->paused;
}

float Tween::Elapsed() const {
  const TweenCore* t = Core();
  return t != nullptr ? static_cast<float>(t->elapsed) : 0.0f;
}

float Tween::Duration() const {
  const TweenCore* t = Core();
  return t != nullptr ? t->duration : 0.0f;
}

}  // namespace engine
