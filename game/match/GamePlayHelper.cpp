/*
 * Maps a position from viewport to world and back through one camera, or returns it unchanged
 * without one.
 */
#include "match/GamePlayHelper.h"

#include "camera/Camera.h"

namespace game {

engine::Vec3 GamePlayHelper::ToWorldPos(engine::Engine& engine, engine::Vec3 canvasPosition) {
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr) return canvasPosition;
  return camera->WorldToViewportPoint(camera->ViewportToWorldPoint(canvasPosition));
}

}  // namespace game
