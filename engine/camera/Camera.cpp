/*
 * Converts points between world, viewport and screen space and finds the main camera. The
 * conversions between world and screen go through viewport space, so the view's size and centre
 * enter in only one pair of methods. Enabling and disabling keep the CameraRegistry in step, and
 * Main takes its list from there when the engine has one.
 */
#include "camera/Camera.h"

#include <vector>

#include "camera/CameraRegistry.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "ui/Canvas.h"

namespace engine {

// A size of 5 gives about 8.89 on the 1920 x 1080 canvas.
float Camera::HalfWidth() const {
  return orthographicSize * Canvas::kWidth / Canvas::kHeight;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 centre = GetGameObject().Position();
  return {centre.x + (viewport.x * 2.0f - 1.0f) * HalfWidth(),
          centre.y + (viewport.y * 2.0f - 1.0f) * orthographicSize, centre.z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 centre = GetGameObject().Position();
  const float halfWidth = HalfWidth();
  // A view of zero size has no place to map to, so each axis falls back to the middle instead of
  // dividing by zero.
  return {halfWidth != 0.0f ? ((world.x - centre.x) / halfWidth + 1.0f) * 0.5f : 0.5f,
          orthographicSize != 0.0f ? ((world.y - centre.y) / orthographicSize + 1.0f) * 0.5f : 0.5f,
          world.z - centre.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) {
  return {viewport.x * Canvas::kWidth, viewport.y * Canvas::kHeight, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) {
  return {screen.x / Canvas::kWidth, screen.y / Canvas::kHeight, screen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

void Camera::OnEnable() {
  if (auto* registry = GetEngine().GetSystem<CameraRegistry>()) registry->Add(*this);
}

void Camera::OnDisable() {
  if (auto* registry = GetEngine().GetSystem<CameraRegistry>()) registry->Remove(*this);
}

Camera* Camera::Main(Engine& engine) {
  // Declared out here because cameras may point to it until the return.
  std::vector<Camera*> found;
  const std::vector<Camera*>* cameras = nullptr;
  if (auto* registry = engine.GetSystem<CameraRegistry>()) {
    cameras = &registry->Enabled();
  } else {
    for (Scene* scene : {&engine.CurrentScene(), &engine.PersistentScene()}) {
      for (std::size_t i = 0; i < scene->RootCount(); ++i)
        scene->Root(i).GetComponentsInChildren(found);
    }
    // The registry's list holds enabled cameras only, so the walk is filtered to match.
    std::erase_if(found, [](Camera* c) { return !c->IsActiveAndEnabled(); });
    cameras = &found;
  }
  for (Camera* camera : *cameras) {
    if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
  }
  return cameras->empty() ? nullptr : cameras->front();
}

}  // namespace engine
