#pragma once

#include <cstdint>

#include "core/Component.h"
#include "physics2d/Bounds2D.h"

namespace engine {

class TriggerSystem;

// A 2D area that takes part in trigger detection while it is enabled and its object is active
// in the scene. Detection needs a TriggerSystem on the engine (TriggerSystem::Of at set-up); a
// collider that wakes without one logs an error and never reports.
class Collider2D : public Component {
 public:
  // A pair of overlapping colliders reports enter / leave when at least one of them is a
  // trigger; two plain colliders never report (there is no collision response).
  bool isTrigger = false;

  virtual Bounds2D WorldBounds() const = 0;
  // The same box through the objects' frames for `stamp` (GameObject::FrameAt): what a
  // detection pass uses, sharing the parents' frames among all their colliders.
  virtual Bounds2D WorldBoundsAt(std::uint64_t stamp) const = 0;
  // Wake order, which orders the reports of one tick; 0 until woken.
  std::uint32_t Serial() const { return serial_; }

 protected:
  // The trigger system learns of every collider as it wakes, and keeps the ones that take part
  // in its working set as they are enabled and disabled, so a pool of inactive objects costs
  // detection nothing.
  void Awake() final;
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  friend class TriggerSystem;
  TriggerSystem* system_ = nullptr;
  std::uint32_t serial_ = 0;
  std::int32_t liveIndex_ = -1;  // place in the system's working set; -1 while out of it
};

}  // namespace engine
