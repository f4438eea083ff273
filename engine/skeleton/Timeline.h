#pragma once

#include <string>
#include <vector>

#include "core/Math.h"

namespace engine {

// Keyframes of one animated property. A key's `stepped` flag governs the stretch from that key
// to the next: the value holds until the next key instead of moving linearly towards it. Before
// the first key the first value holds, after the last key the last value.

struct Vec2Key {
  float time = 0.0f;
  Vec2 value;
  bool stepped = false;
};

struct ColorKey {
  float time = 0.0f;
  Color value;
  bool stepped = false;
};

// Attachment keys always step. An empty name hides the slot's attachment.
struct AttachmentKey {
  float time = 0.0f;
  std::string name;
};

enum class BoneProperty {
  Rotate,     // value.x degrees added to the setup rotation
  Translate,  // value added to the setup position
  Scale,      // value multiplies the setup scale
};

struct BoneTimeline {
  int bone = 0;
  BoneProperty property = BoneProperty::Rotate;
  std::vector<Vec2Key> keys;
};

struct SlotColorTimeline {
  int slot = 0;
  std::vector<ColorKey> keys;
};

struct SlotAttachmentTimeline {
  int slot = 0;
  std::vector<AttachmentKey> keys;
};

// The value of a timeline at `time` (keys sorted by time, at least one key).
Vec2 Sample(const std::vector<Vec2Key>& keys, float time);
Color Sample(const std::vector<ColorKey>& keys, float time);
// The name in force at `time`.
const std::string& Sample(const std::vector<AttachmentKey>& keys, float time);

}  // namespace engine
