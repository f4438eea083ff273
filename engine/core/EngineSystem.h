#pragma once

namespace engine {

class GameObject;

// A subsystem the loop calls at fixed points of each frame (trigger areas, pointer input,
// tweens, audio). Systems are called in the order they were added to the Engine.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // At the start of a frame, before any tick (input is delivered here).
  virtual void BeginFrame() {}
  // After each physics tick (trigger detection).
  virtual void AfterPhysicsTick() {}
  // After frame updates and sequences (tweens).
  virtual void AfterSequences() {}
  // Last step of a frame, before destroyed objects are removed.
  virtual void EndFrame() {}
  // An object is about to be deleted (end of frame); drop any reference to it.
  virtual void OnObjectDeleted(GameObject& /*object*/) {}
};

}  // namespace engine
