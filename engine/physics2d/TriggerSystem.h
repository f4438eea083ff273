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
// - Each pass samples every collider that takes part: enabled, not destroyed and on an object
//   active in the scene. A pair of taking-part colliders on different objects, at least one a
//   trigger, whose boxes overlap is in contact.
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
// - Cost: a pass looks only at the colliders taking part, a working set that colliders join and
//   leave as they are enabled and disabled (a pool of inactive objects costs nothing). They are
//   kept sorted along the axis on which they spread most, and a box is compared only with the
//   triggers (and a trigger with every box) that meet it on that axis: two plain boxes are never
//   compared. Detection is allocation-free once its buffers have grown to the scene's size.
class TriggerSystem : public EngineSystem {
 public:
  explicit TriggerSystem(Engine& engine);

  // The engine's trigger system, added on first use. Call it at set-up, not from callbacks.
  static TriggerSystem& Of(Engine& engine);

  void AfterPhysicsTick() override;
  // Runs one detection pass now (tests and tools; the loop runs one after every tick).
  void Detect() { AfterPhysicsTick(); }

  // Colliders woken and not yet destroyed; of those, the ones in the working set.
  std::size_t ColliderCount() const { return registered_; }
  std::size_t WorkingSetSize() const { return live_.size(); }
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
  // One working-set collider as this pass saw it.
  struct Sample {
    Collider2D* collider;
    const GameObject* object;
    Bounds2D bounds;
    float low;  // edges on the sweep axis; +infinity when not taking part
    float high;
    bool on;
    bool trigger;
  };

  std::uint32_t Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  // The working set, as colliders are enabled and disabled.
  void Join(Collider2D& collider);
  void Leave(Collider2D& collider);
  void TakeSamples();
  void SortSamples();
  void FindContacts();
  // Pairs `s` with the open boxes it overlaps, dropping those that ended before it.
  void Sweep(std::vector<std::uint32_t>& open, const Sample& s);
  void Deliver(Collider2D& to, Collider2D& other, bool enter);
  static bool TakesPart(const Collider2D& c);
  static std::uint64_t KeyOf(const Collider2D& a, const Collider2D& b);

  Engine& engine_;
  std::uint32_t nextSerial_ = 1;
  std::size_t registered_ = 0;
  // The colliders taking part, in the order the last pass sorted them (each knows its index).
  std::vector<Collider2D*> live_;
  int axis_ = 1;                // the sweep axis: 0 x, 1 y
  std::vector<Pair> contacts_;  // sorted by key
  // Per-pass buffers, kept to avoid allocating on every tick.
  std::vector<Sample> samples_;
  std::vector<Pair> found_;
  std::vector<std::uint32_t> openTriggers_;  // sweep state: indices into samples_
  std::vector<std::uint32_t> openPlain_;
  std::vector<Report> reports_;
  std::vector<Component*> listeners_;
};

}  // namespace engine
