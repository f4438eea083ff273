/*
 * Resolves a path's first name among the roots and the rest below them.
 */
#include "core/Scene.h"

#include "core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->IsDestroyed() || root->Name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    // With no match below this root, a later root of the same name is tried.
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
