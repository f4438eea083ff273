/*
 * Gives a component its services by climbing through its object to the Engine: clock, log, random
 * numbers and sequences. Until Attach sets gameObject_ that path does not exist, so the getters
 * need an attached component.
 */
#include "core/Component.h"

#include "core/Engine.h"
#include "core/GameObject.h"

namespace engine {

Engine& Component::GetEngine() const {
  return gameObject_->GetEngine();
}
const Time& Component::GetTime() const {
  return GetEngine().GetTime();
}
Logger& Component::Log() const {
  return GetEngine().Log();
}
Random& Component::Rng() const {
  return GetEngine().Rng();
}

// The engine reads this flag right after the call and takes the component off the tick list, so a
// class without an override costs one call per component.
void Component::FixedUpdate() {
  noFixedUpdate_ = true;
}
void Component::Update() {
  noUpdate_ = true;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Attach there is no engine to tell; the flag waits for the Refresh that Attach makes.
  if (gameObject_ != nullptr) GetEngine().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyRequested_ && gameObject_ != nullptr &&
         gameObject_->ActiveInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  if (destroyRequested_ || !gameObject_->ActiveInHierarchy()) {
    Log().Warning("A sequence can't start on the inactive object \"" + gameObject_->Name() + "\"");
    return 0;
  }
  return GetEngine().Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
  GetEngine().Sequences().Stop(handle);
}
void Component::StopAllSequences() {
  GetEngine().Sequences().StopAll(this);
}
bool Component::IsRunning(SequenceHandle handle) const {
  return GetEngine().Sequences().IsRunning(handle);
}

namespace {
// The owner comes first so that the frame is taken from the engine's pool.
Sequence DelayedCall(Component& /*owner*/, float seconds, std::function<void()> fn) {
  // The coroutine frame holds its own `seconds` and `fn`, so both outlast the caller during the
  // wait.
  co_await WaitSeconds{seconds};
  fn();
}
}  // namespace

SequenceHandle Component::Invoke(float seconds, std::function<void()> fn) {
  return StartSequence(DelayedCall(*this, seconds, std::move(fn)));
}

void* AllocateSequenceFrame(const Component& owner, std::size_t size) {
  // An owner not yet attached has no engine, and so no pool to draw from.
  if (owner.gameObject_ == nullptr) return SequenceFramePool::AllocateUnpooled(size);
  return owner.GetEngine().Sequences().Frames().Allocate(size);
}

void KeepAcrossSceneLoads(Component& component) {
  component.GetEngine().DontDestroyOnLoad(component.GetGameObject());
}

}  // namespace engine
