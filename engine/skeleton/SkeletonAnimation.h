#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "skeleton/DrawItem.h"
#include "skeleton/Skeleton.h"
#include "skeleton/TrackEntry.h"

namespace engine {

class SkeletonData;
class SkeletonDataAsset;

// A character on stage: a Skeleton posed by one animation track (track 0), advanced in Update by
// the frame's game delta time times `timeScale`. The object's transform places skeleton space in
// the world; the skeleton's own horizontal scale mirrors the character about its origin without
// moving the object.
//
// Giving it data (SetSkeletonDataAsset / SetSkeletonData) re-initialises it completely: the
// track is cleared (the old entry never completes), the skin becomes `initialSkinName`, bones
// and slots go to the setup pose, and `startingAnimation` (if set) starts. Settings of the
// component itself (skeleton scale, separator, time scale, sorting order) are kept.
//
// The pose is worked out when it is read (drawn, or the skeleton asked for), not in every
// Update: a headless match, or a character off screen, never poses bones nobody looks at. Every
// call that changes the skeleton first settles a pose still owed, so what is read is always
// the pose the calls so far would have left.
//
// Every call naming an animation or skin that the data lacks, or made while there is no data,
// logs an error and changes nothing.
class SkeletonAnimation : public Component {
 public:
  // Settings, read at each (re-)initialisation.
  std::string initialSkinName = "default";
  std::string startingAnimation;
  bool startingLoop = true;
  // Live settings.
  float timeScale = 1.0f;
  int sortingOrder = 0;  // draw order among the stage's renderers; read by the renderer

  void SetSkeletonDataAsset(std::shared_ptr<SkeletonDataAsset> asset);
  const std::shared_ptr<SkeletonDataAsset>& GetSkeletonDataAsset() const { return asset_; }
  // Sets data without an asset (GetSkeletonDataAsset becomes null).
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // Rebuilds from the current asset, reading it again if its cache was cleared.
  void Initialize();

  bool HasSkeleton() const { return skeleton_ != nullptr; }
  Skeleton* GetSkeleton() {
    SettlePose();
    return skeleton_.get();
  }
  const Skeleton* GetSkeleton() const {
    SettlePose();
    return skeleton_.get();
  }

  // Plays `name` on track 0 from its start, replacing the current entry at once. Returns the new
  // entry, or null (error logged) when the animation does not exist.
  std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop);
  const std::shared_ptr<TrackEntry>& GetCurrent() const { return current_; }
  // The animation on track 0, or empty when the track is empty.
  const std::string& AnimationName() const;
  // Leaves the pose as it is; the current entry never completes.
  void ClearTracks();

  // False (error logged, skin unchanged) when the data has no such skin.
  bool SetSkin(std::string_view name);
  void SetToSetupPose();

  // -1 mirrors the character horizontally; 1 restores it.
  void SetScaleX(float scale);
  float ScaleX() const { return scaleX_; }
  void SetScaleY(float scale);
  float ScaleY() const { return scaleY_; }

  // Whether the renderer draws the character in separately sorted parts, split at the slots the
  // data marks as separators.
  void SetSeparatorEnabled(bool on) { separator_ = on; }
  bool SeparatorEnabled() const { return separator_; }

  // Appends this frame's attachments in draw order, in world space. Nothing without data.
  void CollectDrawItems(SkeletonDrawList& out) const;

 protected:
  void Update() override;

 private:
  void Rebuild(std::shared_ptr<const SkeletonData> data);
  void ApplyCurrent() const;
  // Poses the skeleton for the current entry's time if an Update or SetAnimation left it owed.
  void SettlePose() const;
  std::string Who() const;

  std::shared_ptr<SkeletonDataAsset> asset_;
  std::unique_ptr<Skeleton> skeleton_;
  std::shared_ptr<TrackEntry> current_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  bool separator_ = false;
  mutable bool poseOwed_ = false;
};

}  // namespace engine
