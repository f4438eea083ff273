#include "rewards/SkinPreview.h"

#include <utility>

#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonDataAsset.h"

namespace game {

void SkinPreview::Show(engine::SkeletonAnimation& preview,
                       std::shared_ptr<engine::SkeletonDataAsset> skeleton, const std::string& skin,
                       std::string_view animation) {
  if (skeleton == nullptr) {
    // Without data the preview would keep showing the skin it had before.
    preview.SetSkeletonData(nullptr);
    return;
  }
  preview.initialSkinName = skin;
  preview.SetSkeletonDataAsset(std::move(skeleton));
  preview.SetToSetupPose();
  preview.ClearTracks();
  preview.SetAnimation(animation, true);
}

}  // namespace game
