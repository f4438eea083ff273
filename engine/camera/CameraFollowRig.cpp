/*
 * Moves a camera part of the way to a followed object each frame. Update turns the frame's time
 * into a fraction, and MoveTowards applies it to whatever target and camera it finds at that
 * moment, doing nothing if either is missing.
 */
#include "camera/CameraFollowRig.h"

#include <cmath>

#include "camera/Camera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"

namespace engine {

void CameraFollowRig::SetFollow(GameObject* target) {
  target_ = target;
  targetLife_ = target != nullptr ? target->LifeToken() : std::weak_ptr<const void>();
}

GameObject* CameraFollowRig::Follow() const {
  // The token is checked first, since IsDestroyed may only be called on an object that still
  // exists.
  if (target_ == nullptr || targetLife_.expired() || target_->IsDestroyed()) return nullptr;
  return target_;
}

Camera* CameraFollowRig::Moved() const {
  if (camera != nullptr) return camera;
  if (auto* own = GetGameObject().GetComponent<Camera>()) return own;
  return Camera::Main(GetEngine());
}

void CameraFollowRig::MoveTowards(float fraction) {
  GameObject* target = Follow();
  Camera* moved = Moved();
  if (target == nullptr || moved == nullptr) return;
  GameObject& cameraObject = moved->GetGameObject();
  const Vec3 from = cameraObject.Position();
  const Vec3 goal = target->Position() + offset;
  cameraObject.SetPosition(
      {Lerp(from.x, goal.x, fraction), Lerp(from.y, goal.y, fraction), from.z});
}

void CameraFollowRig::SnapToTarget() {
  MoveTowards(1.0f);
}

void CameraFollowRig::Update() {
  if (dampingTime <= 0.0f) {
    MoveTowards(1.0f);
    return;
  }
  // ln(100): what is left after dampingTime is 1% of the distance.
  constexpr float kLnHundred = 4.605170186f;
  // Two frames of half dampingTime each leave 10%, so together 1%, the same as one full-length
  // frame.
  MoveTowards(1.0f - std::exp(-kLnHundred * GetTime().deltaTime / dampingTime));
}

}  // namespace engine
