/*
 * Poses a skeleton for one moment by resetting it to setup, then overlaying each timeline's
 * sample. World transforms are left as they were, so UpdateWorldTransform must follow before
 * drawing.
 */
#include "skeleton/Animation.h"

#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"

namespace engine {

void Animation::Apply(Skeleton& skeleton, float time) const {
  skeleton.SetBonesToSetupPose();
  skeleton.SetSlotsToSetupPose();
  const auto& setupBones = skeleton.Data().Bones();
  for (const BoneTimeline& timeline : boneTimelines) {
    const std::size_t index = static_cast<std::size_t>(timeline.bone);
    Skeleton::BonePose& pose = skeleton.Bones()[index];
    const BoneData& setup = setupBones[index];
    const Vec2 v = Sample(timeline.keys, time);
    // Rotation and translation keys are offsets, scale keys are factors: setup rotation 30 with
    // key 15 gives 45, setup scale 2 with key 0.5 gives 1.
    switch (timeline.property) {
      case BoneProperty::Rotate:
        pose.rotation = setup.rotation + v.x;
        break;
      case BoneProperty::Translate:
        pose.x = setup.x + v.x;
        pose.y = setup.y + v.y;
        break;
      case BoneProperty::Scale:
        pose.scaleX = setup.scaleX * v.x;
        pose.scaleY = setup.scaleY * v.y;
        break;
    }
  }
  for (const SlotColorTimeline& timeline : colorTimelines) {
    skeleton.Slots()[static_cast<std::size_t>(timeline.slot)].color = Sample(timeline.keys, time);
  }
  for (const SlotAttachmentTimeline& timeline : attachmentTimelines) {
    const std::string& name = Sample(timeline.keys, time);
    // The slot stores the name's address, not a copy, so that string must outlive the pose.
    skeleton.Slots()[static_cast<std::size_t>(timeline.slot)].attachment =
        name.empty() ? nullptr : &name;
  }
}

}  // namespace engine
