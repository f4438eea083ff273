#pragma once

namespace game {

// A pooled object's reset, run by the pool each time it hands the object out.
class IPoolerObject {
 public:
  virtual ~IPoolerObject() = default;
  virtual void OnObjectSpawn() = 0;
};

}  // namespace game
