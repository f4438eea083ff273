/*
 * Keeps one skeleton in step with one playing track and puts the posing off until something reads
 * it. Update moves the track entry's clock and sets poseOwed_; SettlePose clears that flag and
 * applies the current animation. Members that read or alter the pose settle it first, so a change
 * lands on the pose that was due and not on a stale one. New data comes in through Rebuild, which
 * drops the old skeleton and sets up the new one.
 */
#include "skeleton/SkeletonAnimation.h"

#include "core/GameObject.h"
#include "core/Logger.h"
#include "core/Time.h"
#include "skeleton/Animation.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonDataAsset.h"

namespace engine {

void SkeletonAnimation::SetSkeletonDataAsset(std::shared_ptr<SkeletonDataAsset> asset) {
  asset_ = std::move(asset);
  Initialize();
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  asset_.reset();
  Rebuild(std::move(data));
}

// The asset comes first; without one, the present skeleton's data is used again, so a component
// given data directly can be restarted too. With neither, Rebuild gets null and logs the error.
void SkeletonAnimation::Initialize() {
  Rebuild(asset_ != nullptr      ? asset_->GetSkeletonData(Log())
          : skeleton_ != nullptr ? skeleton_->DataPtr()
                                 : nullptr);
}

void SkeletonAnimation::Rebuild(std::shared_ptr<const SkeletonData> data) {
  // Must run before the reset, as settling the old pose needs the old skeleton.
  ClearTracks();
  // `data` is held by value, so it outlives this reset even when Initialize took it from the
  // skeleton being dropped.
  skeleton_.reset();
  poseOwed_ = false;
  if (data == nullptr) {
    Log().Error(Who() + ": no skeleton data");
    return;
  }
  skeleton_ = std::make_unique<Skeleton>(std::move(data));
  skeleton_->scaleX = scaleX_;
  skeleton_->scaleY = scaleY_;
  if (!initialSkinName.empty()) SetSkin(initialSkinName);
  skeleton_->SetToSetupPose();
  if (!startingAnimation.empty()) SetAnimation(startingAnimation, startingLoop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
  if (skeleton_ == nullptr) {
    Log().Error(Who() + ": no skeleton data; cannot play \"" + std::string(name) + "\"");
    return nullptr;
  }
  const Animation* animation = skeleton_->Data().FindAnimation(name);
  if (animation == nullptr) {
    Log().Error(Who() + ": no animation named \"" + std::string(name) + "\"");
    return nullptr;
  }
  // Without this, the time the old entry has advanced since the last read would never reach the
  // skeleton.
  SettlePose();
  if (current_ != nullptr) current_->Replace();
  current_ = std::make_shared<TrackEntry>(*animation, loop);
  poseOwed_ = true;
  return current_;
}

const std::string& SkeletonAnimation::AnimationName() const {
  static const std::string kNone;
  return current_ != nullptr ? current_->AnimationName() : kNone;
}

void SkeletonAnimation::ClearTracks() {
  SettlePose();  // the pose stays as it is
  if (current_ != nullptr) current_->Replace();
  current_.reset();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
  if (skeleton_ == nullptr) {
    Log().Error(Who() + ": no skeleton data; cannot use skin \"" + std::string(name) + "\"");
    return false;
  }
  SettlePose();
  if (!skeleton_->SetSkin(name)) {
    Log().Error(Who() + ": no skin named \"" + std::string(name) + "\"");
    return false;
  }
  return true;
}

void SkeletonAnimation::SetToSetupPose() {
  SettlePose();
  if (skeleton_ != nullptr) skeleton_->SetToSetupPose();
}

void SkeletonAnimation::SetScaleX(float scale) {
  scaleX_ = scale;
  if (skeleton_ == nullptr) return;
  SettlePose();
  skeleton_->scaleX = scale;
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::SetScaleY(float scale) {
  scaleY_ = scale;
  if (skeleton_ == nullptr) return;
  SettlePose();
  skeleton_->scaleY = scale;
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::CollectDrawItems(SkeletonDrawList& out) const {
  if (skeleton_ == nullptr) return;
  SettlePose();
  // The matrix is found by sending the origin and the two unit points through the object;
  // subtracting the origin leaves the axes. An object at (5, 2) with scale 2 and no rotation gives
  // {2, 0, 0, 2, 5, 2}.
  const GameObject& object = GetGameObject();
  const Vec3 origin = object.TransformPoint({0.0f, 0.0f, 0.0f});
  const Vec3 ex = object.TransformPoint({1.0f, 0.0f, 0.0f}) - origin;
  const Vec3 ey = object.TransformPoint({0.0f, 1.0f, 0.0f}) - origin;
  const Affine2 toWorld{ex.x, ey.x, ex.y, ey.y, origin.x, origin.y};
  skeleton_->CollectDrawItems(toWorld, separator_, out);
}

void SkeletonAnimation::Update() {
  if (skeleton_ == nullptr) return;
  // The local copy keeps the entry alive if a handler replaces current_.
  if (std::shared_ptr<TrackEntry> entry = current_) {
    const int completions = entry->Advance(GetTime().deltaTime * timeScale);
    // A handler that sets another animation ends the run of completions for this entry.
    for (int i = 0; i < completions && current_ == entry; ++i) entry->NotifyComplete();
  }
  poseOwed_ = true;
}

// Const because reading is what triggers posing: poseOwed_ is mutable, and the skeleton is reached
// through a pointer.
void SkeletonAnimation::SettlePose() const {
  if (!poseOwed_) return;
  poseOwed_ = false;
  ApplyCurrent();
}

void SkeletonAnimation::ApplyCurrent() const {
  if (skeleton_ == nullptr) return;
  // With no entry the local bone values stay, and just the world transforms are worked out again.
  if (current_ != nullptr)
    current_->CurrentAnimation()->Apply(*skeleton_, current_->AnimationTime());
  skeleton_->UpdateWorldTransform();
}

std::string SkeletonAnimation::Who() const {
  std::string who = "Skeleton";
  if (skeleton_ != nullptr) who += " \"" + skeleton_->Data().Name() + "\"";
  return who + " on \"" + GetGameObject().Name() + "\"";
}

}  // namespace engine
