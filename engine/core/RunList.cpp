/*
 * Keeps component pointers, which it does not own, sorted by slot, so that joining, leaving and
 * resuming a walk are binary searches. Join and Leave raise `changes_` only when the vector really
 * changed, which tells ForEach that its index may be stale.
 */
#include "core/RunList.h"

#include <algorithm>

#include "core/Component.h"

namespace engine {

std::uint32_t RunList::SlotOf(const Component& component) {
  return component.slot_;
}

std::size_t RunList::LowerBound(std::uint32_t slot) const {
  const auto it = std::lower_bound(
      members_.begin(), members_.end(), slot,
      [](const Component* member, std::uint32_t s) { return SlotOf(*member) < s; });
  return static_cast<std::size_t>(it - members_.begin());
}

// With slots 2, 5 and 9, After(5) is index 2; once 5 has left it is index 1. Both are slot 9, so a
// walk resumes correctly even if the member just called is gone.
std::size_t RunList::After(std::uint32_t slot) const {
  const auto it = std::upper_bound(
      members_.begin(), members_.end(), slot,
      [](std::uint32_t s, const Component* member) { return s < SlotOf(*member); });
  return static_cast<std::size_t>(it - members_.begin());
}

void RunList::Join(Component& component) {
  const std::uint32_t slot = SlotOf(component);
  // Components mostly start in the order they were made: the common case appends.
  if (members_.empty() || SlotOf(*members_.back()) < slot) {
    members_.push_back(&component);
    ++changes_;
    return;
  }
  const std::size_t at = LowerBound(slot);
  if (at < members_.size() && members_[at] == &component) return;
  members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(at), &component);
  ++changes_;
}

void RunList::Leave(Component& component) {
  const std::size_t at = LowerBound(SlotOf(component));
  if (at == members_.size() || members_[at] != &component) return;
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(at));
  ++changes_;
}

}  // namespace engine
