/*
 * Switches the camera rig between three follow points and repositions two of them. The rig and the
 * points are plain pointers that must be set from outside before a call needs them. A call that
 * finds its pointer null logs an error and changes nothing.
 */
#include "characters/CamController.h"

#include "camera/CameraFollowRig.h"
#include "core/GameObject.h"
#include "core/Logger.h"

namespace game {

void CamController::ChangeCameraFollow(CameraTarget target) {
  engine::GameObject* point = nullptr;
  switch (target) {
    case CameraTarget::player:
      point = PlayerPos;
      break;
    case CameraTarget::opponent:
      point = OpponentPos;
      break;
    case CameraTarget::middle:
      point = MiddlePos;
      break;
    default:
      return;  // not a target: keep following what we follow
  }
  // Reached only for a real target: 2 with no MiddlePos logs an error, while 3 has already
  // returned silently.
  if (virtualCamera == nullptr || point == nullptr) {
    Log().Error("ChangeCameraFollow: follow rig or follow point " +
                std::to_string(static_cast<int>(target)) + " is not set");
    return;
  }
  virtualCamera->SetFollow(point);
}

void CamController::SetTransformPlayerPos(engine::Vec3 position) {
  if (PlayerPos == nullptr) {
    Log().Error("SetTransformPlayerPos: no player follow point");
    return;
  }
  PlayerPos->localPosition = position;
}

void CamController::SetTransformOpponentPos(engine::Vec3 position) {
  if (OpponentPos == nullptr) {
    Log().Error("SetTransformOpponentPos: no opponent follow point");
    return;
  }
  OpponentPos->localPosition = position;
}

}  // namespace game
