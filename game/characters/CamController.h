#pragma once

#include "characters/CameraTarget.h"
#include "core/Math.h"
#include "core/Singleton.h"

namespace engine {
class CameraFollowRig;
class GameObject;
}  // namespace engine

namespace game {

// Points the stage camera's follow rig at the player, the opponent or the middle of the stage;
// the rig eases towards the point on its own.
class CamController : public engine::Singleton<CamController> {
 public:
  engine::GameObject* OpponentPos = nullptr;
  engine::GameObject* PlayerPos = nullptr;
  engine::GameObject* MiddlePos = nullptr;
  engine::CameraFollowRig* virtualCamera = nullptr;

  // Any value other than the three targets keeps the current follow point.
  void ChangeCameraFollow(CameraTarget target);
  // Local positions of the follow points.
  void SetTransformPlayerPos(engine::Vec3 position);
  void SetTransformOpponentPos(engine::Vec3 position);
};

}  // namespace game
