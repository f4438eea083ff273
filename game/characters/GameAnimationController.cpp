/*
 * Turns calls made per character type into calls on that character's skeleton component. Public
 * methods that change a character first go through Require, which picks the component and logs
 * under the method's name if it is null, so each of them only has to stop on null. Animation, skin
 * and sorting go to the component, scale and rotation to its game object, and position to that
 * object's parent.
 */
#include "characters/GameAnimationController.h"

#include <utility>

#include "characters/AnimationKeys.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonDataAsset.h"

namespace game {

namespace {

// "m-dow" is how the boy's own asset spells its down miss; every other asset uses "m-down".
bool UsesShortDownMiss(const engine::SkeletonAnimation& anim) {
  // The asset can be null, so it is tested before its name is read.
  const auto& asset = anim.GetSkeletonDataAsset();
  return asset != nullptr && asset->Name() == GameAnimationController::kBoyDataWithShortMiss;
}

}  // namespace

engine::SkeletonAnimation* GameAnimationController::GetAnimationSkeleton(CharacterType type) const {
  switch (type) {
    case CharacterType::girl:
      return girlAnim;
    case CharacterType::opponent:
      return opponentAnim;
    // Also takes values outside the enum: 7 gives boyAnim, so Require logs an error for it only
    // when boyAnim is null.
    default:
      return boyAnim;
  }
}

engine::SkeletonAnimation* GameAnimationController::Require(CharacterType type,
                                                            const char* operation) const {
  engine::SkeletonAnimation* anim = GetAnimationSkeleton(type);
  if (anim == nullptr) {
    Log().Error(std::string(operation) + ": no character for type " +
                std::to_string(static_cast<int>(type)));
  }
  return anim;
}

void GameAnimationController::SetCharacterAnim(CharacterType type, const std::string& animKeys,
                                               bool loop) {
  engine::SkeletonAnimation* anim = Require(type, "SetCharacterAnim");
  if (anim == nullptr) return;
  std::string name = animKeys;
  // The asset is looked at on each call, so the spelling follows a data swap without any flag to
  // keep in step.
  if (type == CharacterType::boy && name == AnimationKeys::M_DOWN && UsesShortDownMiss(*anim)) {
    name = "m-dow";
  }
  if (loop) {
    anim->SetAnimation(name, true);
    return;
  }
  // The completion handler below holds the bare component pointer, so the component must still
  // exist when the entry completes. Looping calls have returned above and get no handler.
  const std::shared_ptr<engine::TrackEntry> entry = anim->SetAnimation(name, false);
  if (entry == nullptr) return;  // missing animation: the runtime has logged it
  // Runs only if this entry plays to its end; a replaced entry drops its handlers.
  entry->Complete([anim] { anim->SetAnimation(AnimationKeys::IDLE, true); });
}

std::string GameAnimationController::GetCurrentAnimationName(CharacterType type) const {
  const engine::SkeletonAnimation* anim = Require(type, "GetCurrentAnimationName");
  // A missing component and an empty track both give empty text; only the logged error tells them
  // apart.
  return anim == nullptr ? std::string() : anim->AnimationName();
}

void GameAnimationController::SetAnimationDataAsset(
    CharacterType type, std::shared_ptr<engine::SkeletonDataAsset> dataAsset, bool IsHaveSeparator,
    bool clear, bool setDefaultSkin) {
  engine::SkeletonAnimation* anim = Require(type, "SetAnimationDataAsset");
  if (anim == nullptr) return;
  if (dataAsset == nullptr) {
    Log().Error("SetAnimationDataAsset: no data asset for type " +
                std::to_string(static_cast<int>(type)));
    return;
  }
  dataAsset->Clear();  // read afresh: the rebuild must not reuse a stale skeleton
  // The pointer is moved away here, so anything that needs `dataAsset`, such as the Clear above,
  // has to come before.
  anim->SetSkeletonDataAsset(std::move(dataAsset));
  if (clear) {
    anim->SetToSetupPose();
    anim->ClearTracks();
  }
  // Comes after the swap so that the skin is chosen on the new asset, not on the one being
  // replaced.
  if (setDefaultSkin) anim->SetSkin("default");
  if (type == CharacterType::girl) anim->SetSeparatorEnabled(IsHaveSeparator);
}

void GameAnimationController::SetAnimationSkin(CharacterType type, const std::string& skinName) {
  if (engine::SkeletonAnimation* anim = Require(type, "SetAnimationSkin")) anim->SetSkin(skinName);
}

void GameAnimationController::SetAnimationScale(CharacterType type, engine::Vec3 scale) {
  if (engine::SkeletonAnimation* anim = Require(type, "SetAnimationScale")) {
    anim->GetGameObject().localScale = scale;
  }
}

void GameAnimationController::SetAnimationSortingOrder(CharacterType type, int layer) {
  if (engine::SkeletonAnimation* anim = Require(type, "SetAnimationSortingOrder")) {
    anim->sortingOrder = layer;
  }
}

// Works on the skeleton's scale and not on the object's localScale, so mirroring with -1 leaves
// the size given to SetAnimationScale alone.
void GameAnimationController::SetAnimationFlip(CharacterType type, float scaleX) {
  if (engine::SkeletonAnimation* anim = Require(type, "SetAnimationFlip")) anim->SetScaleX(scaleX);
}

void GameAnimationController::SetAnimationRotation(CharacterType type, float rotationZ) {
  if (engine::SkeletonAnimation* anim = Require(type, "SetAnimationRotation")) {
    anim->GetGameObject().localRotation = rotationZ;
  }
}

void GameAnimationController::SetTransform(CharacterType type, engine::Vec3 position) {
  engine::SkeletonAnimation* anim = Require(type, "SetTransform");
  if (anim == nullptr) return;
  // The slot is moved instead of the character, so the character's own local offset within it is
  // kept.
  engine::GameObject* slot = anim->GetGameObject().Parent();
  if (slot == nullptr) {
    Log().Error("SetTransform: character " + anim->GetGameObject().Name() + " has no stage slot");
    return;
  }
  slot->SetPosition(position);
}

}  // namespace game
