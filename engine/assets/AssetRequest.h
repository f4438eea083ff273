#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// An asynchronous load. `done` turns true at the start of a frame after the one that asked,
// before any component update; `asset` is then set (empty when the load failed) and the
// completion callbacks run once, in the order they were added. A callback added after `done`
// runs at once.
template <class T>
struct AssetRequest {
  std::string path;
  bool done = false;
  std::shared_ptr<const T> asset;

  void OnCompleted(std::function<void(const std::shared_ptr<const T>&)> callback) {
    if (done) {
      callback(asset);
    } else {
      completed_.push_back(std::move(callback));
    }
  }

  // Called by the AssetDatabase when the load has been carried out.
  void Complete(std::shared_ptr<const T> loaded) {
    asset = std::move(loaded);
    done = true;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& callback : callbacks) callback(asset);
  }

 private:
  std::vector<std::function<void(const std::shared_ptr<const T>&)>> completed_;
};

}  // namespace engine
