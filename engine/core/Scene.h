#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A named set of root objects. The Engine holds the current scene and a scene of objects kept
// across loads (DontDestroyOnLoad).
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  std::size_t RootCount() const { return roots_.size(); }
  GameObject& Root(std::size_t index) const { return *roots_[index]; }
  // A root object by name, or a path below it ("Canvas/Panel"); nullptr when there is none.
  GameObject* Find(std::string_view path) const;

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
