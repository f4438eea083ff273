#pragma once

#include <memory>

#include "core/Component.h"
#include "core/Math.h"

namespace engine {

class Camera;
class GameObject;

// The virtual camera: each frame it eases a camera towards the position of whatever it follows.
// The follow target can change at any time; the camera then eases on from where it is, never
// jumping. Easing is exponential in game time: after `dampingTime` seconds 1% of the distance is
// left, whatever the frame rate. The camera keeps its own z.
class CameraFollowRig : public Component {
 public:
  float dampingTime = 0.5f;  // 0 or less: the camera sits on the target every frame
  Vec3 offset{};             // added to the target's position (x and y)
  // The camera moved; none: the camera on this object, else the main camera.
  Camera* camera = nullptr;

  // None stops following (the camera stays where it is). The target may be destroyed later.
  void SetFollow(GameObject* target);
  // The current target, or none when it was never set or has been destroyed.
  GameObject* Follow() const;
  // Puts the camera on the target at once (the start of a match).
  void SnapToTarget();

 protected:
  void Update() override;

 private:
  Camera* Moved() const;
  void MoveTowards(float fraction);

  GameObject* target_ = nullptr;
  std::weak_ptr<const void> targetLife_;
};

}  // namespace engine
