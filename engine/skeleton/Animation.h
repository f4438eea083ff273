#pragma once

#include <string>
#include <vector>

#include "skeleton/Timeline.h"

namespace engine {

class Skeleton;

// A named, timed set of keyframe timelines. Applying it poses the skeleton from its setup pose:
// every bone and slot the animation does not key shows its setup values.
class Animation {
 public:
  std::string name;
  float duration = 0.0f;
  std::vector<BoneTimeline> boneTimelines;
  std::vector<SlotColorTimeline> colorTimelines;
  std::vector<SlotAttachmentTimeline> attachmentTimelines;

  // Sets the skeleton's bones and slots to setup, then to this animation at `time` seconds.
  void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace engine
