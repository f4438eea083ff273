#pragma once

#include <vector>

#include "core/EngineSystem.h"

namespace engine {

class Camera;

// The enabled cameras, in the order they were enabled, so that finding the main camera does not
// walk the scene. Add it to the Engine before the scene is built; cameras enter and leave it
// themselves as they are enabled and disabled.
class CameraRegistry : public EngineSystem {
 public:
  const std::vector<Camera*>& Enabled() const { return cameras_; }
  void Add(Camera& camera);
  void Remove(Camera& camera);

  void OnObjectDeleted(GameObject& object) override;

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace engine
