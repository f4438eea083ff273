/*
 * Puts a character's skeleton on a preview and starts its looping idle animation.
 */
#include "pvp/PvPPreview.h"

#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonDataAsset.h"

namespace game {

void PvPPreview::Show(engine::SkeletonAnimation* preview,
                      const std::shared_ptr<engine::SkeletonDataAsset>& data,
                      const std::string& skinName) {
  if (preview == nullptr || data == nullptr) return;
  // The name is stored ahead of Initialize because it is the skin the skeleton starts with.
  if (!skinName.empty()) preview->initialSkinName = skinName;
  preview->SetSkeletonDataAsset(data);
  preview->Initialize();
  preview->SetToSetupPose();
  preview->ClearTracks();
  preview->SetAnimation("idle", true);
}

}  // namespace game
