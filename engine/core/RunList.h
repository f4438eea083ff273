#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components that get one kind of loop call (Update, or FixedUpdate), in creation order, so a
// frame walks only what runs rather than every pooled, hidden or idle component of the scene.
// Members join and leave while the list is walked (a callback enabling or disabling others, or
// learning that its class has no such call); the walk then finds its place again by creation
// order, so a member present when the walk reaches it gets one call, one that left before is
// skipped, and none is called twice.
class RunList {
 public:
  // Both are no-ops when the component already is / is not a member.
  void Join(Component& component);
  void Leave(Component& component);

  // Calls `call(component)` for each member in creation order, members created at or after
  // `slotLimit` (during the walk) left for the next one.
  template <class Fn>
  void ForEach(std::uint32_t slotLimit, Fn&& call) {
    std::size_t i = 0;
    while (i < members_.size()) {
      Component& c = *members_[i];
      const std::uint32_t slot = SlotOf(c);
      if (slot >= slotLimit) return;
      const std::uint64_t seen = changes_;
      call(c);
      i = changes_ == seen ? i + 1 : After(slot);
    }
  }

 private:
  static std::uint32_t SlotOf(const Component& component);
  // Index of the first member created after `slot`.
  std::size_t After(std::uint32_t slot) const;
  std::size_t LowerBound(std::uint32_t slot) const;

  std::vector<Component*> members_;  // sorted by creation slot
  std::uint64_t changes_ = 0;
};

}  // namespace engine
