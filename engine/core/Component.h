#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "sequence/Sequence.h"

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Logger;
class Random;
struct Time;

// A piece of behaviour on a GameObject. Override the callbacks you need; all default to nothing.
//
// Lifecycle contract (what exists at each callback):
// - Awake: once, the first time the object is active in the scene (created on an active object,
//   or activated later, itself or through a parent). The object, its parent chain, its other
//   components and the Engine exist; other objects may not have woken yet.
// - OnEnable / OnDisable: each time the component's active-and-enabled state flips, including
//   through a parent's SetActive. They run inside the call that caused the flip, parent object
//   first, components in the order they were added. Awake always comes before the first OnEnable.
// - Start: once, before the first FixedUpdate or Update the component would get. One enabled
//   during a physics tick starts before the frame's next tick and gets it. Starts run in the
//   order the components were enabled; one disabled before its Start waits, out of the queue,
//   until it is enabled again, and then starts after the ones enabled in the meantime.
// - FixedUpdate: every physics tick, in component creation order.
// - Update: every frame, after the frame's physics ticks, in component creation order.
// - OnDestroy: once, at the end of the frame in which the component or its object was destroyed,
//   after OnDisable, and only if it woke. From the Destroy call on it gets no other callback.
// Sequences (coroutines) belong to their component: all of them end when the object stops being
// active in the scene or the component is destroyed; disabling only the component keeps them.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& GetGameObject() const { return *gameObject_; }
  Engine& GetEngine() const;
  const Time& GetTime() const;
  Logger& Log() const;
  Random& Rng() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, not destroyed, and on an object that is active in the scene.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyRequested_; }

  // Starts a sequence owned by this component. It runs at once up to its first wait, as a step
  // of the caller. Starting on an inactive object logs a warning and runs nothing.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();
  bool IsRunning(SequenceHandle handle) const;
  // Calls `fn` after `seconds` of game time (a sequence: withdrawn with StopSequence).
  SequenceHandle Invoke(float seconds, std::function<void()> fn);

  // Something a tween or another system can hold to see whether this component still exists.
  std::weak_ptr<const void> LifeToken() const { return life_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults note that the class has none, and the loop stops calling them (an override
  // must not call these).
  virtual void FixedUpdate();
  virtual void Update();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  // Trigger reports from the 2D trigger areas (both objects' components hear them).
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  // The app went to the background (true: focus lost, minimised) or came back (false); heard by
  // every enabled component, between frames (Engine::SetApplicationPaused).
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class RunList;
  template <class T>
  friend class Singleton;
  friend void* AllocateSequenceFrame(const Component& owner, std::size_t size);

  // Engine-only hooks around Awake and OnDestroy (Singleton registers itself here, so a derived
  // Awake never has to remember to call its base).
  virtual void BeforeAwake() {}
  virtual void AfterDestroy() {}

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool startPending_ = false;
  bool destroyRequested_ = false;
  bool destroyDelivered_ = false;
  bool noFixedUpdate_ = false;
  bool noUpdate_ = false;
  std::uint32_t slot_ = 0;  // place in the engine's creation-order list
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace engine
