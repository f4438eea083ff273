#pragma once

#include <memory>
#include <string>

#include "characters/CharacterType.h"
#include "core/Math.h"
#include "core/Singleton.h"

namespace engine {
class SkeletonAnimation;
class SkeletonDataAsset;
}  // namespace engine

namespace game {

// The one place through which the match drives the three characters. Keeps no state beyond the
// three components; each character's animation lives on its track 0.
//
// `girl` picks `girlAnim`, `opponent` picks `opponentAnim`, any other value picks `boyAnim`.
// A call for a character whose component is not wired logs an error and does nothing.
class GameAnimationController : public engine::Singleton<GameAnimationController> {
 public:
  // The data asset whose down-miss animation is named "m-dow".
  static constexpr const char* kBoyDataWithShortMiss = "boy_SkeletonData";

  engine::SkeletonAnimation* boyAnim = nullptr;
  engine::SkeletonAnimation* opponentAnim = nullptr;
  engine::SkeletonAnimation* girlAnim = nullptr;

  // Looping replaces whatever plays. A one-shot returns to looping "idle" only if it plays to its
  // end; anything set on the track before then replaces it and "idle" does not follow.
  void SetCharacterAnim(CharacterType type, const std::string& animKeys, bool loop);
  // Empty when the track is empty (after a cleared data swap, or with no component).
  std::string GetCurrentAnimationName(CharacterType type) const;
  // Rebuilds the character from `dataAsset`, read afresh. `clear` leaves it in the setup pose
  // with no animation; `setDefaultSkin` switches to "default"; `IsHaveSeparator` switches the
  // companion's render separator and is ignored for the others.
  void SetAnimationDataAsset(CharacterType type,
                             std::shared_ptr<engine::SkeletonDataAsset> dataAsset,
                             bool IsHaveSeparator, bool clear, bool setDefaultSkin);
  void SetAnimationSkin(CharacterType type, const std::string& skinName);
  // The character object's local scale.
  void SetAnimationScale(CharacterType type, engine::Vec3 scale);
  void SetAnimationSortingOrder(CharacterType type, int layer);
  // The skeleton's horizontal scale: -1 mirrors the character in place, 1 restores it.
  void SetAnimationFlip(CharacterType type, float scaleX);
  // The character object's local rotation, degrees.
  void SetAnimationRotation(CharacterType type, float rotationZ);
  // World position of the stage slot carrying the character (its parent), which moves the
  // character with it. A character without a slot is an error and stays where it is.
  void SetTransform(CharacterType type, engine::Vec3 position);
  engine::SkeletonAnimation* GetAnimationSkeleton(CharacterType type) const;

 private:
  // The wired component, or null with an error logged.
  engine::SkeletonAnimation* Require(CharacterType type, const char* operation) const;
};

}  // namespace game
