/*
 * Keeps a list of cameras it does not own: adding one twice leaves a single entry, and an object's
 * cameras are dropped before the object is deleted.
 */
#include "camera/CameraRegistry.h"

#include <algorithm>

#include "camera/Camera.h"

namespace engine {

void CameraRegistry::Add(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) {
    cameras_.push_back(&camera);
  }
}

void CameraRegistry::Remove(Camera& camera) {
  std::erase(cameras_, &camera);
}

void CameraRegistry::OnObjectDeleted(GameObject& object) {
  std::erase_if(cameras_, [&object](Camera* c) { return &c->GetGameObject() == &object; });
}

}  // namespace engine
