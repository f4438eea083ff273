/*
 * Ties a collider's component events to the engine's TriggerSystem: waking registers it, enabling
 * and disabling move it into and out of the working set, and destruction unregisters it.
 */
#include "physics2d/Collider2D.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics2d/TriggerSystem.h"

namespace engine {

void Collider2D::Awake() {
  system_ = GetEngine().GetSystem<TriggerSystem>();
  if (system_ == nullptr) {
    Log().Error("The collider on \"" + GetGameObject().Name() +
                "\" can't report triggers: the engine has no trigger system");
    return;
  }
  serial_ = system_->Register(*this);
}

void Collider2D::OnEnable() {
  if (system_ != nullptr) system_->Join(*this);
}

void Collider2D::OnDisable() {
  if (system_ != nullptr) system_->Leave(*this);
}

void Collider2D::OnDestroy() {
  if (system_ != nullptr) system_->Unregister(*this);
  // With the pointer cleared, a later enable or disable does nothing.
  system_ = nullptr;
}

}  // namespace engine
