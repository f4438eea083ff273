#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// One pool of the ObjectPooler: `size` copies of an object template under a unique tag. The
// template fills a freshly created, still active object with its components and children.
struct Pool {
  std::string tag;
  std::function<void(engine::GameObject&)> objectTemplate;
  int size = 0;
};

}  // namespace game
