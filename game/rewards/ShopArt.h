#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class SkeletonDataAsset;
struct Sprite;
}  // namespace engine

namespace game {

// How the shop turns a skin record's content paths into what it draws; the scene wiring loads
// (and keeps) them. An unset loader, or a file that is missing, gives none.
struct ShopArt {
  std::function<std::shared_ptr<engine::SkeletonDataAsset>(const std::string& path)> skeleton;
  std::function<std::shared_ptr<const engine::Sprite>(const std::string& path)> sprite;
};

}  // namespace game
