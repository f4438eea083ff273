#pragma once

#include <memory>

#include "core/Component.h"
#include "core/GameObject.h"

namespace engine {

// What a tween animates, for its lifetime only: once the target is gone the tween is killed
// silently. A GameObject or Component target counts as gone from the moment it is destroyed
// (not only once it is deleted at the end of the frame); a bare token counts as gone when it
// expires. An empty target never goes (free numbers).
class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(const GameObject& object) : life_(object.LifeToken()), object_(&object) {}
  TweenTarget(const Component& component) : life_(component.LifeToken()), component_(&component) {}
  TweenTarget(std::weak_ptr<const void> life) : life_(std::move(life)), token_(true) {}

  bool IsSet() const { return object_ != nullptr || component_ != nullptr || token_; }
  bool Gone() const {
    if (!IsSet()) return false;
    if (life_.expired()) return true;
    // The token is alive, so the object behind the pointer still exists.
    if (object_ != nullptr) return object_->IsDestroyed();
    if (component_ != nullptr) return component_->IsDestroyed();
    return false;
  }
  // Whether both name the same thing (same lifetime token).
  bool SameAs(const std::weak_ptr<const void>& life) const {
    return IsSet() && !life_.owner_before(life) && !life.owner_before(life_);
  }

 private:
  std::weak_ptr<const void> life_;
  const GameObject* object_ = nullptr;
  const Component* component_ = nullptr;
  bool token_ = false;
};

}  // namespace engine
