/*
 * Builds a character's whole animation set as one JSON object. Document calls the clip builders in
 * turn and passes each result to Write, which turns a clip's frames, face changes and tints into
 * timelines per bone and slot. Poses hold offsets from the setup pose, so an empty pose means the
 * character at rest. Direction supplies the four lane poses that singing and missing both scale to
 * their own strength. Characters differ here only by the seated flag, which softens some movement,
 * and by the name, which can add one extra clip.
 */
#include "CharacterAnimations.h"

#include <set>

#include "SpriteWriter.h"

namespace artgen {

using nlohmann::ordered_json;

namespace {

// Indexed by lane, in the same order as the cases in Direction; reordering one without the other
// would give clips the wrong names.
constexpr const char* kDirections[4] = {"left", "down", "up", "right"};

// The parts a miss or a loss tints; the ink, face and clothes details keep their colours.
constexpr const char* kTinted[] = {"body",     "head",        "pants",        "armBack",
                                   "armFront", "forearmBack", "forearmFront", "legBack",
                                   "legFront", "handBack",    "handFront"};

}  // namespace

CharacterAnimations::CharacterAnimations(const CharacterDef& def) : def_(def) {}

// Document writes each of these names, but the two lists are kept by hand, so a clip added or
// renamed there has to be changed here too.
const std::vector<std::string>& CharacterAnimations::RequiredNames() {
  static const std::vector<std::string> kNames{
      "idle",   "left",   "down", "up",      "right", "n-left", "n-down", "n-up",     "n-right",
      "m-left", "m-down", "m-up", "m-right", "win",   "lose",   "retry",  "animation"};
  return kNames;
}

// Gives the pose at full strength for callers to scale. `sway` reduces the shift of the hips and
// the swing of the legs but not the squash or the arms, so lane 0 moves the hips by 12 when
// standing and 4.8 when seated. A lane outside 0 to 2 gets the pose for right.
CharacterAnimations::Pose CharacterAnimations::Direction(int lane) const {
  const float sway = def_.seated ? 0.4f : 1.0f;  // she stays on her speaker
  switch (lane) {
    case 0:
      return {{"hips", {.x = -12 * sway}},      {"torso", {.rotate = 9}},
              {"head", {.rotate = 7}},          {"armBack", {.rotate = -78}},
              {"forearmBack", {.rotate = -12}}, {"armFront", {.rotate = -10}}};
    case 1:
      return {{"hips", {.y = -22 * sway, .scaleX = 1.08f, .scaleY = 0.9f}},
              {"head", {.rotate = -6, .y = -3}},
              {"armBack", {.rotate = -28}},
              {"armFront", {.rotate = 30}},
              {"forearmFront", {.rotate = -40}},
              {"legBack", {.rotate = -10 * sway}},
              {"legFront", {.rotate = 10 * sway}}};
    case 2:
      return {{"hips", {.y = 16 * sway, .scaleX = 0.95f, .scaleY = 1.06f}},
              {"head", {.y = 4}},
              {"armBack", {.rotate = -165}},
              {"forearmBack", {.rotate = -10}},
              {"armFront", {.rotate = 10}},
              {"forearmFront", {.rotate = 20}}};
    default:
      return {{"hips", {.x = 12 * sway}},         {"torso", {.rotate = -9}},
              {"head", {.rotate = -7}},           {"armFront", {.rotate = 65}},
              {"forearmFront", {.rotate = -105}}, {"armBack", {.rotate = 12}}};
  }
}

CharacterAnimations::Pose CharacterAnimations::Scaled(const Pose& pose, float w) const {
  Pose out;
  for (const auto& [bone, k] : pose) {
    // Scale is weighted by its distance from 1, its rest value: a scaleY of 0.9 at weight 0.35
    // becomes 0.965, whereas plain multiplication would shrink the character to 0.315.
    out[bone] = {k.rotate * w, k.x * w, k.y * w, 1 + (k.scaleX - 1) * w, 1 + (k.scaleY - 1) * w};
  }
  return out;
}

CharacterAnimations::Clip CharacterAnimations::Sing(int lane, float strength,
                                                    float duration) const {
  const Pose pose = Direction(lane);
  // Overshoots to 115% of the wanted strength, settles, then relaxes to 35% of the lane pose, not
  // fully to rest. `duration` must stay above 0.14 to keep the frames in time order. The face
  // returns to neutral at 76%, which is 0.38 in a clip of 0.5.
  return {duration,
          {{0, {}},
           {0.06f, Scaled(pose, 1.15f * strength)},
           {0.14f, Scaled(pose, strength)},
           {duration, Scaled(pose, 0.35f)}},
          {{0, "eye", "browSing", "mouthOpen"}, {duration * 0.76f, "eye", "brow", "mouth"}},
          {}};
}

CharacterAnimations::Clip CharacterAnimations::Miss(int lane) const {
  Pose hit = Scaled(Direction(lane), 0.6f);
  // For left and right this tips the head against the lane's own tilt: left goes from 7 * 0.6 =
  // 4.2 to -3.8, right from -4.2 to 3.8. It comes after the scaling, so the 0.6 does not weaken
  // it.
  hit["head"].rotate += lane == 3 ? 8.0f : -8.0f;
  hit["head"].y -= 4;
  return {0.5f,
          {{0, {}}, {0.06f, hit}, {0.5f, Scaled(hit, 0.2f)}},
          {{0, "eyeHurt", "browSad", "mouthSad"}, {0.42f, "eye", "brow", "mouth"}},
          {{0, "#8c8cd9"}, {0.4f, "#ffffff"}}};
}

CharacterAnimations::Clip CharacterAnimations::Idle() const {
  const float bob = def_.seated ? -3.0f : -6.0f;
  const Pose rest{{"hips", {}}, {"torso", {}}, {"head", {}}, {"armBack", {}}, {"armFront", {}}};
  const Pose low{{"hips", {.y = bob}},
                 {"torso", {.rotate = 1.5f}},
                 {"head", {.rotate = -3}},
                 {"armBack", {.rotate = 3}},
                 {"armFront", {.rotate = -3}}};
  // The first and last frames are the same pose, so the clip can repeat without a jump.
  return {1.0f, {{0, rest}, {0.5f, low}, {1.0f, rest}}, {{0, "eye", "brow", "mouth"}}, {}};
}

CharacterAnimations::Clip CharacterAnimations::Win() const {
  const Pose up{{"hips", {.y = 22}},
                {"head", {.rotate = 4}},
                {"armBack", {.rotate = -160}},
                {"armFront", {.rotate = 140}},
                {"forearmFront", {.rotate = -100}}};
  Pose landed = up;
  landed["hips"].y = 0;
  Pose hop = up;
  hop["hips"].y = 18;
  return {0.9f,
          {{0, {}}, {0.12f, up}, {0.3f, landed}, {0.45f, hop}, {0.65f, landed}, {0.9f, landed}},
          {{0, "eyeShut", "brow", "mouthHappy"}},
          {}};
}

CharacterAnimations::Clip CharacterAnimations::Lose() const {
  const Pose slump{{"hips", {.y = -18}},
                   {"torso", {.rotate = -6}},
                   {"head", {.rotate = -14, .y = -6}},
                   {"armBack", {.rotate = 8}},
                   {"armFront", {.rotate = -20}},
                   {"forearmFront", {.rotate = -110}}};
  // The slump is keyed twice to hold it to the end. The tint starts at white and darkens with the
  // fall, the reverse of a miss, which starts tinted and clears.
  return {0.9f,
          {{0, {}}, {0.2f, slump}, {0.9f, slump}},
          {{0, "eyeHurt", "browSad", "mouthSad"}},
          {{0, "#ffffff"}, {0.2f, "#a0a0c0"}}};
}

CharacterAnimations::Clip CharacterAnimations::Retry() const {
  return {
      0.6f,
      {{0, {}},
       {0.1f, {{"hips", {.y = -18, .scaleX = 1.08f, .scaleY = 0.9f}}}},
       {0.25f,
        {{"hips", {.y = 20}}, {"armFront", {.rotate = 120}}, {"forearmFront", {.rotate = -90}}}},
       {0.45f, {{"armFront", {.rotate = 100}}, {"forearmFront", {.rotate = -90}}}},
       {0.6f, {}}},
      {{0, "eyeShut", "browSing", "mouthHappy"}, {0.5f, "eye", "brow", "mouth"}},
      {}};
}

CharacterAnimations::Clip CharacterAnimations::Showcase() const {
  // Starts and ends on the setup pose, so a menu may loop it.
  return {1.2f,
          {{0, {}},
           {0.3f,
            {{"hips", {.x = -10}},
             {"torso", {.rotate = 8}},
             {"head", {.rotate = 6}},
             {"armBack", {.rotate = -120}}}},
           {0.6f, {{"hips", {.y = -10, .scaleX = 1.05f, .scaleY = 0.94f}}}},
           {0.9f,
            {{"hips", {.x = 10}},
             {"torso", {.rotate = -8}},
             {"head", {.rotate = -6}},
             {"armFront", {.rotate = 60}},
             {"forearmFront", {.rotate = -90}}}},
           {1.2f, {}}},
          {{0, "eye", "browSing", "mouthOpen"},
           {0.6f, "eyeShut", "brow", "mouthHappy"},
           {0.9f, "eye", "browSing", "mouthOpen"},
           {1.15f, "eye", "brow", "mouth"}},
          {}};
}

ordered_json CharacterAnimations::Write(const Clip& clip) const {
  // Bones are gathered from all frames first, because each one needs a key in every frame. The set
  // also sorts them, so the output order does not depend on the poses.
  std::set<std::string> bones;
  for (const Frame& f : clip.frames) {
    for (const auto& [bone, key] : f.pose) bones.insert(bone);
  }
  ordered_json boneTimelines = ordered_json::object();
  for (const std::string& bone : bones) {
    ordered_json rotate = ordered_json::array(), translate = ordered_json::array(),
                 scale = ordered_json::array();
    bool rotates = false, moves = false, scales = false;
    for (const Frame& f : clip.frames) {
      auto it = f.pose.find(bone);
      // A bone missing from a frame is written at rest, not skipped. In Retry the hips are absent
      // at 0.45 and so get y 0 there; without such keys nothing would bring them back down from
      // 20.
      const BoneKey k = it == f.pose.end() ? BoneKey{} : it->second;
      rotates |= k.rotate != 0;
      moves |= k.x != 0 || k.y != 0;
      scales |= k.scaleX != 1 || k.scaleY != 1;
      rotate.push_back({{"time", Round2(f.time)}, {"angle", Round2(k.rotate)}});
      translate.push_back({{"time", Round2(f.time)}, {"x", Round2(k.x)}, {"y", Round2(k.y)}});
      scale.push_back({{"time", Round2(f.time)}, {"x", Round2(k.scaleX)}, {"y", Round2(k.scaleY)}});
    }
    ordered_json timelines = ordered_json::object();
    // A timeline that stays at rest throughout is left out; the torso in Idle, for example, gets
    // only a rotate timeline.
    if (rotates) timelines["rotate"] = std::move(rotate);
    if (moves) timelines["translate"] = std::move(translate);
    if (scales) timelines["scale"] = std::move(scale);
    if (!timelines.empty()) boneTimelines[bone] = std::move(timelines);
  }
  ordered_json slots = ordered_json::object();
  // The member pointer picks which name of a Face to write, so one list of face changes drives
  // five slots and the left and right sides change together.
  auto attachmentKeys = [&](const char* slot, const char* Face::*part) {
    ordered_json keys = ordered_json::array();
    for (const Face& f : clip.faces) keys.push_back({{"time", Round2(f.time)}, {"name", f.*part}});
    if (!keys.empty()) slots[slot]["attachment"] = std::move(keys);
  };
  attachmentKeys("eyeL", &Face::eye);
  attachmentKeys("eyeR", &Face::eye);
  attachmentKeys("browL", &Face::brow);
  attachmentKeys("browR", &Face::brow);
  attachmentKeys("mouth", &Face::mouth);
  if (!clip.tints.empty()) {
    for (const char* slot : kTinted) {
      ordered_json keys = ordered_json::array();
      for (const Tint& t : clip.tints)
        keys.push_back({{"time", Round2(t.time)}, {"color", t.colour}});
      slots[slot]["color"] = std::move(keys);
    }
  }
  ordered_json a;
  a["duration"] = Round2(clip.duration);
  a["bones"] = std::move(boneTimelines);
  a["slots"] = std::move(slots);
  return a;
}

ordered_json CharacterAnimations::Document() const {
  ordered_json out;
  out["idle"] = Write(Idle());
  for (int lane = 0; lane < 4; ++lane) out[kDirections[lane]] = Write(Sing(lane, 1.0f, 0.5f));
  for (int lane = 0; lane < 4; ++lane) {
    // The "n-" clips are the same moves, stronger and slightly shorter; their overshoot peaks at
    // 1.2 * 1.15 = 1.38 times the lane pose.
    out[std::string("n-") + kDirections[lane]] = Write(Sing(lane, 1.2f, 0.45f));
  }
  for (int lane = 0; lane < 4; ++lane) {
    out[std::string("m-") + kDirections[lane]] = Write(Miss(lane));
  }
  // The player's own asset spells its down-miss "m-dow" and the match asks for it by that name;
  // it carries "m-down" too, so the same skeleton also works under any other asset name.
  if (def_.name == "boy_SkeletonData") out["m-dow"] = out["m-down"];
  out["win"] = Write(Win());
  out["lose"] = Write(Lose());
  out["retry"] = Write(Retry());
  out["animation"] = Write(Showcase());
  return out;
}

}  // namespace artgen
