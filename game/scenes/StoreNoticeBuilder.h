#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The strip across the top of the screen, on every scene of the session, that tells the player
// their progress will not be kept this time and why (the store is locked by another program,
// or may not be read or written). It lets touches through to the screen below.
class StoreNoticeBuilder {
 public:
  static constexpr const char* kObjectName = "StoreNotice";
  static engine::GameObject& Build(engine::Engine& engine, const std::string& reason);
};

}  // namespace game
