#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added (a button's onClick, a slider's
// onValueChanged). Invoke calls the listeners as they were when it began: a listener may add or
// remove listeners, itself included, and the change counts from the next Invoke on. A listener
// removed during Invoke that has not been reached yet is still called in that Invoke.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  std::size_t AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::make_shared<Listener>(std::move(listener))});
    return nextId_++;
  }
  void RemoveListener(std::size_t id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners_;  // shares the callables, so they outlive their removal
    for (const auto& entry : snapshot) (*entry.listener)(args...);
  }

 private:
  struct Entry {
    std::size_t id;
    std::shared_ptr<Listener> listener;
  };
  std::vector<Entry> listeners_;
  std::size_t nextId_ = 1;
};

}  // namespace engine
