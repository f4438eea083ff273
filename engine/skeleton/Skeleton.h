#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "skeleton/Affine2.h"
#include "skeleton/DrawItem.h"

namespace engine {

class SkeletonData;
struct Attachment;
struct Skin;

// One posed instance of a SkeletonData: the current local values of every bone, each slot's
// attachment and colour, the skin, and the world transforms computed from them. Skeleton space
// is x right, y up, degrees counter-clockwise; the horizontal and vertical skeleton scale apply
// at the root, about the skeleton's origin, so -1 mirrors the whole character in place.
class Skeleton {
 public:
  struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Affine2 world;  // bone space → skeleton space (after UpdateWorldTransform)
  };
  struct SlotPose {
    const std::string* attachment = nullptr;  // a name owned by the data; nullptr shows nothing
    Color color;
  };

  // `data` must not be null; the skeleton keeps it alive.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
  std::vector<BonePose>& Bones() { return bones_; }
  const std::vector<BonePose>& Bones() const { return bones_; }
  std::vector<SlotPose>& Slots() { return slots_; }
  const std::vector<SlotPose>& Slots() const { return slots_; }

  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // Both, then world transforms.
  void SetToSetupPose();

  // Switches skin by name; false (and nothing changes) when the data has no such skin.
  bool SetSkin(std::string_view name);
  const Skin& CurrentSkin() const { return *skin_; }
  // What slot `slot` shows now: its attachment name looked up in the skin, then in "default".
  const Attachment* VisibleAttachment(int slot) const;

  float scaleX = 1.0f;
  float scaleY = 1.0f;

  void UpdateWorldTransform();

  // Appends what the skeleton shows, slot by slot in draw order, placed by `toWorld` (skeleton
  // space → world). With `separate`, each slot marked as a separator starts a new part.
  void CollectDrawItems(const Affine2& toWorld, bool separate, SkeletonDrawList& out) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  const Skin* skin_;
  std::vector<BonePose> bones_;
  std::vector<SlotPose> slots_;
};

}  // namespace engine
