#pragma once

#include <memory>
#include <string>

namespace engine {
class SkeletonAnimation;
class SkeletonDataAsset;
}  // namespace engine

namespace game {

// A character preview on the PvP screens: the skin's skeleton from its set-up pose, idling.
class PvPPreview {
 public:
  // Nothing changes when the preview or the data is missing. `skinName` empty keeps the
  // skeleton's default look.
  static void Show(engine::SkeletonAnimation* preview,
                   const std::shared_ptr<engine::SkeletonDataAsset>& data,
                   const std::string& skinName = {});
};

}  // namespace game
