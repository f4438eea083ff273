#pragma once

#include <cstdint>
#include <vector>

#include "core/EngineSystem.h"
#include "physics2d/Bounds2D.h"

namespace engine {

class Collider2D;
class Component;
class Engine;
class GameObject;

// Trigger detection for 2D colliders, after every physics tick.
//
// Contract:
// - Each pass samples every collider: it takes part while enabled, not destroyed and on an
//   object active in the scene. A pair of taking-part colliders on different objects, at least
//   one a trigger, whose boxes overlap is in contact.
// - A pair that came into contact reports enter, a pair that left contact reports leave —
//   including a leave because a collider was disabled, its object deactivated or destroyed
//   (the leave comes with the next pass). A collider destroyed after the frame's last tick is
//   removed at the end of the frame: its leaves are reported then, to the other side only.
// - Order within a pass: all leaves, then all enters; each in order of the pair's first
//   collider, then its second, by wake order (creation order for colliders added to active
//   objects).
// - A report goes to every component of the collider's object that is not destroyed, while the
//   object is active in the scene (components that are merely disabled hear it too): first the
//   first collider's object, hearing the second collider, then the other way round.
// - Callbacks may disable colliders, (de)activate or destroy objects and add colliders: changes
//   are seen by the next pass. An enter still queued in this pass is dropped when one of its
//   colliders no longer takes part by the time its turn comes (and then no leave follows).
// - Detection is allocation-free once its buffers have grown to the scene's size.
class TriggerSystem : public EngineSystem {
 public:
  explicit TriggerSystem(Engine& engine);

  // The engine's trigger system, added on first use. Call it at set-up, not from callbacks.
  static TriggerSystem& Of(Engine& engine);

  void AfterPhysicsTick() override;
  // Runs one detection pass now (tests and tools; the loop runs one after every tick).
  void Detect() { AfterPhysicsTick(); }

  std::size_t ColliderCount() const;
  std::size_t ContactCount() const { return contacts_.size(); }
  bool InContact(const Collider2D& a, const Collider2D& b) const;

 private:
  friend class Collider2D;
  struct Pair {
    Collider2D* a;  // the earlier-woken collider
    Collider2D* b;
    std::uint64_t key;
    friend bool operator<(const Pair& p, const Pair& q) { return p.key < q.key; }
  };
  struct Report {
    Report(const Pair& p) : pair(p) {}
    Pair pair;
    bool enter = false;
  };

  std::uint32_t Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  void Deliver(Collider2D& to, Collider2D& other, bool enter);
  static bool TakesPart(const Collider2D& c);
  static std::uint64_t KeyOf(const Collider2D& a, const Collider2D& b);

  Engine& engine_;
  std::uint32_t nextSerial_ = 1;
  std::vector<Collider2D*> colliders_;  // wake order; nullptr once removed
  bool hasGaps_ = false;
  std::vector<Pair> contacts_;  // sorted by key
  // Per-pass buffers, kept to avoid allocating on every tick.
  std::vector<Bounds2D> bounds_;
  std::vector<std::uint8_t> active_;
  std::vector<Pair> found_;
  std::vector<Report> reports_;
  std::vector<Component*> listeners_;
};

}  // namespace engine
