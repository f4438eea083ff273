#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SkeletonAnimation;
class SkeletonDataAsset;
}  // namespace engine

namespace game {

// Dresses a character preview afresh: the skeleton of the skin, its look, the set-up pose and
// one animation looping on track 0. A missing skeleton leaves the preview empty (logged).
class SkinPreview {
 public:
  static void Show(engine::SkeletonAnimation& preview,
                   std::shared_ptr<engine::SkeletonDataAsset> skeleton, const std::string& skin,
                   std::string_view animation);
};

}  // namespace game
