/*
 * Builds a SkeletonData from JSON in one pass, checking values as it goes. Small helpers fetch one
 * member each and throw a DataError with its key path; ReadView catches it, logs it and returns
 * null, so a half-read skeleton never gets out. Bones, slots, skins and animations are read in
 * that order, because later sections name bones and slots of earlier ones and those names are
 * turned into indices on the spot.
 */
#include "skeleton/SkeletonJsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "json/JsonView.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Triangulate.h"

namespace engine {

namespace {

// The first fault found; carried out of the nested readers to the one place that logs it.
struct DataError {
  std::string path;
  std::string message;
};

// Extends a key path: "bones[2]" and "name" give "bones[2].name", and an empty path gives the key
// alone.
std::string Key(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Index(const std::string& path, std::size_t i) {
  return path + "[" + std::to_string(i) + "]";
}

const JsonView& ExpectObject(const JsonView& v, const std::string& p) {
  if (!v.IsObject()) throw DataError{p, "expected an object"};
  return v;
}
const JsonView& ExpectArray(const JsonView& v, const std::string& p) {
  if (!v.IsArray()) throw DataError{p, "expected an array"};
  return v;
}

// An absent key gives an empty optional, which callers turn into a fallback, a skipped section or
// a "missing" error.
std::optional<JsonView> Member(const JsonView& object, std::string_view key) {
  return object.Find(key);
}

float Number(const JsonView& object, const std::string& path, std::string_view key,
             float fallback) {
  const std::optional<JsonView> v = Member(object, key);
  if (!v) return fallback;
  if (!v->IsNumber()) throw DataError{Key(path, key), "expected a number"};
  const float f = v->Float();
  // A NaN has to stop here: comparisons with it are false, so it would slip through the sign and
  // time order checks made later.
  if (!std::isfinite(f)) throw DataError{Key(path, key), "expected a finite number"};
  return f;
}

float RequiredNumber(const JsonView& object, const std::string& path, std::string_view key) {
  // Presence is tested first, so the 0 passed to Number below is never the result.
  if (!Member(object, key)) throw DataError{Key(path, key), "missing"};
  return Number(object, path, key, 0.0f);
}

float NonNegative(const JsonView& object, const std::string& path, std::string_view key) {
  const float f = RequiredNumber(object, path, key);
  // Zero passes, so a shape may have no width or height.
  if (f < 0.0f) throw DataError{Key(path, key), "must not be negative"};
  return f;
}

// `required` is about presence alone: an empty string still passes, and a caller that needs
// content has to test for it, as the sprite path does. An optional string that is absent reads the
// same as an empty one.
std::string Text(const JsonView& object, const std::string& path, std::string_view key,
                 bool required) {
  const std::optional<JsonView> v = Member(object, key);
  if (!v) {
    if (required) throw DataError{Key(path, key), "missing"};
    return {};
  }
  if (!v->IsString()) throw DataError{Key(path, key), "expected a string"};
  return v->String();
}

bool Flag(const JsonView& object, const std::string& path, std::string_view key) {
  const std::optional<JsonView> v = Member(object, key);
  if (!v) return false;
  if (!v->IsBool()) throw DataError{Key(path, key), "expected true or false"};
  return v->Bool();
}

// Gives 0 to 15, or -1 for a character that is no hex digit; 'b' and 'B' both give 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
Color ParseColor(const JsonView& object, const std::string& path, std::string_view key,
                 Color fallback) {
  const std::optional<JsonView> v = Member(object, key);
  if (!v) return fallback;
  const std::string bad = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
  if (!v->IsString()) throw DataError{Key(path, key), bad};
  const std::string s = v->String();
  // The two lengths leave 6 or 8 digits after '#', an even number, so s[i + 1] in the loop stays
  // inside the string.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw DataError{Key(path, key), bad};
  // Alpha starts at 1 and keeps that value in the short form. "#FF8000" fills the first three with
  // 255, 128 and 0 over 255, about 1, 0.5 and 0.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
    const int hi = HexDigit(s[i]);
    const int lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) throw DataError{Key(path, key), bad};
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

// A missing or empty curve counts as linear. Other words are refused, so a misspelt "stepped"
// can't quietly become linear.
bool Stepped(const JsonView& key, const std::string& path) {
  const std::string curve = Text(key, path, "curve", false);
  if (curve.empty() || curve == "linear") return false;
  if (curve == "stepped") return true;
  throw DataError{Key(path, "curve"), "expected \"linear\" or \"stepped\""};
}

// Reads the keys of one timeline, checking that times are present order.
template <class KeyT, class ReadValue>
std::vector<KeyT> ReadKeys(const JsonView& array, const std::string& path, ReadValue readValue) {
  ExpectArray(array, path);
  const std::vector<JsonView> entries = array.Elements();
  // Callers rely on this: ReadAnimations takes keys.back() of the result without a test.
  if (entries.empty()) throw DataError{path, "needs at least one key"};
  std::vector<KeyT> keys;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string at = Index(path, i);
    const JsonView& k = ExpectObject(entries[i], at);
    KeyT key;
    // A key without a time sits at 0, so leaving it out works for the first key but fails the
    // order check after a key with a later time.
    key.time = Number(k, at, "time", 0.0f);
    if (key.time < 0.0f) throw DataError{Key(at, "time"), "must not be negative"};
    // Equal times are allowed: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 is refused at the third key.
    if (!keys.empty() && key.time < keys.back().time) {
      throw DataError{Key(at, "time"), "keys must be in time order"};
    }
    // The caller's function fills in the value and, where the key type has one, the curve; the
    // time is already set.
    readValue(k, at, key);
    keys.push_back(std::move(key));
  }
  return keys;
}

// Rotates about the shape's own origin, then moves. With 90 degrees and x = 5, the point (1, 0)
// turns to (0, 1) and ends at (5, 1). In the other order the offset itself would be rotated.
void Place(Attachment& a, float x, float y, float degrees) {
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  for (Vec2& v : a.vertices) v = {v.x * c - v.y * s + x, v.x * s + v.y * c + y};
}

Attachment ReadAttachment(const JsonView& object, const std::string& path, std::string name) {
  ExpectObject(object, path);
  Attachment a;
  a.name = std::move(name);
  a.color = ParseColor(object, path, "color", Color::White());
  const std::string type = Text(object, path, "type", true);
  if (type == "rectangle" || type == "sprite") {
    a.type = type == "rectangle" ? AttachmentType::Rectangle : AttachmentType::Sprite;
    // Both are half sizes, so the shape is centred on its origin: width 4 and height 2 give
    // corners from (-2, -1) to (2, 1), counter-clockwise from the bottom left.
    const float w = NonNegative(object, path, "width") / 2.0f;
    const float h = NonNegative(object, path, "height") / 2.0f;
    a.vertices = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    a.triangles = {0, 1, 2, 0, 2, 3};
    if (a.type == AttachmentType::Sprite) {
      a.spritePath = Text(object, path, "path", true);
      if (a.spritePath.empty()) throw DataError{Key(path, "path"), "must not be empty"};
      // In the same order as the vertices. Here v is 1 at the bottom corners and 0 at the top
      // ones, opposite to the y-up vertices.
      a.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    }
  } else if (type == "ellipse") {
    a.type = AttachmentType::Ellipse;
    const float w = NonNegative(object, path, "width") / 2.0f;
    const float h = NonNegative(object, path, "height") / 2.0f;
    const float segments = Number(object, path, "segments", 32.0f);
    // Checked while still a float, so the cast below is exact and the vertex numbers fit in 16
    // bits. Fewer than 3 points would enclose nothing.
    if (segments < 3.0f || segments > 256.0f || segments != std::floor(segments)) {
      throw DataError{Key(path, "segments"), "expected a whole number from 3 to 256"};
    }
    const int n = static_cast<int>(segments);
    // Starts at (w, 0) and goes counter-clockwise; 4 segments give the right, top, left and bottom
    // points.
    for (int i = 0; i < n; ++i) {
      const float t = 2.0f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(n);
      a.vertices.push_back({w * std::cos(t), h * std::sin(t)});
    }
    // A fan from vertex 0, which works because the outline is convex. With n = 5 it gives (0,1,2),
    // (0,2,3) and (0,3,4), so n - 2 triangles.
    for (int i = 1; i + 1 < n; ++i) {
      a.triangles.insert(a.triangles.end(),
                         {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
    }
  } else if (type == "polygon") {
    a.type = AttachmentType::Polygon;
    const std::string at = Key(path, "vertices");
    const std::optional<JsonView> vertices = Member(object, "vertices");
    if (!vertices) throw DataError{at, "missing"};
    ExpectArray(*vertices, at);
    const std::vector<JsonView> points = vertices->Elements();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const JsonView& p = points[i];
      // The size is tested before the elements are, so At(0) and At(1) are reached just for arrays
      // of two.
      if (!p.IsArray() || p.Size() != 2 || !p.At(0).IsNumber() || !p.At(1).IsNumber()) {
        throw DataError{Index(at, i), "expected a point [x, y]"};
      }
      a.vertices.push_back({p.At(0).Float(), p.At(1).Float()});
    }
    if (a.vertices.size() < 3) throw DataError{at, "needs at least three points"};
    // Fills the triangles from the outline as written, before it is placed. The indices stay right
    // afterwards, because Place moves vertices without adding or reordering them.
    if (!Triangulate(a.vertices, a.triangles)) {
      throw DataError{at, "outline has no area or crosses itself"};
    }
  } else {
    throw DataError{Key(path, "type"),
                    "expected \"rectangle\", \"ellipse\", \"polygon\" or \"sprite\""};
  }
  // Done last and for each type alike: the offset and rotation are worked into the vertices once
  // the shape stands about its own origin.
  Place(a, Number(object, path, "x", 0.0f), Number(object, path, "y", 0.0f),
        Number(object, path, "rotation", 0.0f));
  return a;
}

// Walks an object keyed by bone or slot names whose values are objects in turn, calling
// `fn(index, path, key, value)` for each inner entry.
template <class Find, class Fn>
void ForEachNamed(const std::optional<JsonView>& object, const std::string& path, const char* what,
                  Find find, Fn fn) {
  // An absent section is no error; there is just nothing to visit.
  if (!object) return;
  ExpectObject(*object, path);
  // For skin "blue", the entry "face" under "head" calls fn with the index of "head", the path
  // "skins.blue.head.face", the key "face" and its value.
  for (const auto& [name, inner] : object->Members()) {
    const std::string at = Key(path, name);
    const int index = find(name);
    // A name that finds no bone or slot fails the whole read, so `fn` never sees a negative index.
    if (index < 0) throw DataError{at, std::string("no ") + what + " named \"" + name + "\""};
    ExpectObject(inner, at);
    for (const auto& [key, value] : inner.Members()) fn(index, Key(at, key), key, value);
  }
}

// Call it before the new item is added, or the item would match itself. Lookups by name return the
// first match, so a second item of the same name could not be reached.
template <class T>
void RequireUnique(const std::vector<T>& items, const std::string& name, const std::string& path) {
  for (const T& item : items) {
    if (item.name == name) throw DataError{path, "duplicate name \"" + name + "\""};
  }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonJsonReader::Read(const nlohmann::json& root) {
  return ReadView(JsonView(root));
}

// Filled in place through friendship with SkeletonData, and handed out as const once the four
// sections have passed.
std::shared_ptr<const SkeletonData> SkeletonJsonReader::ReadView(const JsonView& root) {
  auto data = std::make_shared<SkeletonData>();
  data->name_ = name_;
  try {
    ExpectObject(root, "(root)");
    ReadBones(root, *data);
    ReadSlots(root, *data);
    ReadSkins(root, *data);
    ReadAnimations(root, *data);
  } catch (const DataError& e) {
    log_.Error("Skeleton \"" + name_ + "\": " + e.path + ": " + e.message);
    return nullptr;
  }
  return data;
}

void SkeletonJsonReader::ReadBones(const JsonView& root, SkeletonData& data) const {
  const std::optional<JsonView> bones = Member(root, "bones");
  if (!bones) throw DataError{"bones", "missing"};
  ExpectArray(*bones, "bones");
  const std::vector<JsonView> entries = bones->Elements();
  if (entries.empty()) throw DataError{"bones", "needs at least the root bone"};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string at = Index("bones", i);
    const JsonView& b = ExpectObject(entries[i], at);
    BoneData bone;
    bone.name = Text(b, at, "name", true);
    RequireUnique(data.bones_, bone.name, Key(at, "name"));
    const std::string parent = Text(b, at, "parent", false);
    // The first bone is the root by position. An empty parent string counts as none here and
    // below.
    if (i == 0 && !parent.empty())
      throw DataError{Key(at, "parent"), "the root bone has no parent"};
    if (i > 0) {
      if (parent.empty())
        throw DataError{Key(at, "parent"), "missing (only the first bone is the root)"};
      // The bone itself isn't in the list yet, so the search finds earlier bones alone. A parent's
      // index is therefore lower than its child's, which rules out cycles and lets one forward
      // pass meet parents first. For root, hip (under root) and leg (under hip), hip gets 0 and
      // leg gets 1.
      bone.parent = data.FindBone(parent);
      if (bone.parent < 0) {
        throw DataError{Key(at, "parent"), "no earlier bone named \"" + parent + "\""};
      }
    }
    bone.x = Number(b, at, "x", 0.0f);
    bone.y = Number(b, at, "y", 0.0f);
    bone.rotation = Number(b, at, "rotation", 0.0f);
    bone.scaleX = Number(b, at, "scaleX", 1.0f);
    bone.scaleY = Number(b, at, "scaleY", 1.0f);
    data.bones_.push_back(std::move(bone));
  }
}

void SkeletonJsonReader::ReadSlots(const JsonView& root, SkeletonData& data) const {
  const std::optional<JsonView> slots = Member(root, "slots");
  // Slots may be left out; a skeleton of bare bones is accepted.
  if (!slots) return;
  ExpectArray(*slots, "slots");
  const std::vector<JsonView> entries = slots->Elements();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string at = Index("slots", i);
    const JsonView& s = ExpectObject(entries[i], at);
    SlotData slot;
    slot.name = Text(s, at, "name", true);
    RequireUnique(data.slots_, slot.name, Key(at, "name"));
    const std::string bone = Text(s, at, "bone", true);
    slot.bone = data.FindBone(bone);
    if (slot.bone < 0) throw DataError{Key(at, "bone"), "no bone named \"" + bone + "\""};
    // Kept as a name and not resolved, since the skins have not been read at this point.
    slot.attachment = Text(s, at, "attachment", false);
    slot.color = ParseColor(s, at, "color", Color::White());
    slot.separator = Flag(s, at, "separator");
    // The order in the JSON is kept, and with it the draw order and the slot indices used by skins
    // and timelines.
    data.slots_.push_back(std::move(slot));
  }
}

void SkeletonJsonReader::ReadSkins(const JsonView& root, SkeletonData& data) const {
  const std::optional<JsonView> skins = Member(root, "skins");
  if (skins) {
    ExpectObject(*skins, "skins");
    for (const auto& [skinName, slots] : skins->Members()) {
      const std::string skinPath = Key("skins", skinName);
      Skin skin;
      skin.name = skinName;
      // One place per slot, filled or not, so a slot index from FindSlot fits in each skin. This
      // is why the slots must be complete before the skins are read.
      skin.bySlot.resize(data.slots_.size());
      ForEachNamed(
          slots, skinPath, "slot", [&](const std::string& n) { return data.FindSlot(n); },
          [&](int slot, const std::string& path, const std::string& attachmentName,
              const JsonView& attachment) {
            skin.bySlot[static_cast<std::size_t>(slot)].emplace(
                attachmentName, ReadAttachment(attachment, path, attachmentName));
          });
      data.skins_.push_back(std::move(skin));
    }
  }
  // Looked up after the loop, because push_back can move the skins and would leave an earlier
  // pointer dangling.
  const Skin* fallback = data.FindSkin("default");
  if (fallback == nullptr) {
    Skin empty;
    empty.name = "default";
    empty.bySlot.resize(data.slots_.size());
    data.skins_.push_back(std::move(empty));
    // Taken after the push for the same reason.
    fallback = &data.skins_.back();
  }
  // Stored as an index, which stays right when the vector's storage moves. With the skins "blue"
  // and "red" and no "default", the empty one is added third and this is 2.
  data.defaultSkin_ = static_cast<std::size_t>(fallback - data.skins_.data());
}

void SkeletonJsonReader::ReadAnimations(const JsonView& root, SkeletonData& data) const {
  const std::optional<JsonView> animations = Member(root, "animations");
  if (!animations) return;
  ExpectObject(*animations, "animations");
  for (const auto& [animName, body] : animations->Members()) {
    const std::string at = Key("animations", animName);
    ExpectObject(body, at);
    Animation anim;
    anim.name = animName;
    float lastKey = 0.0f;
    // The last key has the latest time of its timeline, as ReadKeys enforces the order, so looking
    // at back() is enough.
    auto noteEnd = [&](const auto& keys) { lastKey = std::max(lastKey, keys.back().time); };

    const auto findBone = [&](const std::string& n) { return data.FindBone(n); };
    ForEachNamed(
        Member(body, "bones"), Key(at, "bones"), "bone", findBone,
        [&](int bone, const std::string& path, const std::string& property, const JsonView& keys) {
          BoneTimeline timeline;
          timeline.bone = bone;
          if (property == "rotate") {
            timeline.property = BoneProperty::Rotate;
            timeline.keys = ReadKeys<Vec2Key>(
                keys, path, [](const JsonView& k, const std::string& p, Vec2Key& key) {
                  // The angle uses the first component and the second stays 0, which lets rotation
                  // share the key type of translate and scale.
                  key.value = {Number(k, p, "angle", 0.0f), 0.0f};
                  key.stepped = Stepped(k, p);
                });
          } else if (property == "translate" || property == "scale") {
            // An omitted axis takes the value that changes nothing: {"x": 2} reads as (2, 1) for
            // scale and (2, 0) for translate.
            const float base = property == "scale" ? 1.0f : 0.0f;
            timeline.property = property == "scale" ? BoneProperty::Scale : BoneProperty::Translate;
            timeline.keys = ReadKeys<Vec2Key>(
                keys, path, [base](const JsonView& k, const std::string& p, Vec2Key& key) {
                  key.value = {Number(k, p, "x", base), Number(k, p, "y", base)};
                  key.stepped = Stepped(k, p);
                });
          } else {
            throw DataError{path, "expected \"rotate\", \"translate\" or \"scale\""};
          }
          noteEnd(timeline.keys);
          anim.boneTimelines.push_back(std::move(timeline));
        });

    const auto findSlot = [&](const std::string& n) { return data.FindSlot(n); };
    ForEachNamed(
        Member(body, "slots"), Key(at, "slots"), "slot", findSlot,
        [&](int slot, const std::string& path, const std::string& property, const JsonView& keys) {
          if (property == "color") {
            SlotColorTimeline timeline{
                slot, ReadKeys<ColorKey>(
                          keys, path, [](const JsonView& k, const std::string& p, ColorKey& key) {
                            // Tested here because ParseColor would quietly take white for a
                            // missing colour.
                            if (!Member(k, "color")) throw DataError{Key(p, "color"), "missing"};
                            key.value = ParseColor(k, p, "color", Color::White());
                            key.stepped = Stepped(k, p);
                          })};
            noteEnd(timeline.keys);
            anim.colorTimelines.push_back(std::move(timeline));
          } else if (property == "attachment") {
            SlotAttachmentTimeline timeline{
                slot,
                ReadKeys<AttachmentKey>(
                    keys, path, [](const JsonView& k, const std::string& p, AttachmentKey& key) {
                      const std::optional<JsonView> name = Member(k, "name");
                      // Three cases are kept apart: no "name" is an error, null leaves key.name as
                      // it was built, and a string sets it. Omitting the name by mistake thus
                      // can't hide an attachment.
                      if (!name) {
                        throw DataError{Key(p, "name"), "missing (null hides the attachment)"};
                      }
                      if (!name->IsNull()) key.name = Text(k, p, "name", true);
                    })};
            noteEnd(timeline.keys);
            anim.attachmentTimelines.push_back(std::move(timeline));
          } else {
            throw DataError{path, "expected \"attachment\" or \"color\""};
          }
        });

    // A written duration wins even when it is shorter than the keys. Otherwise the latest key
    // decides: timelines ending at 0.8 and 1.2 give 1.2, and an animation without timelines gets
    // 0.
    anim.duration = Member(body, "duration") ? NonNegative(body, at, "duration") : lastKey;
    data.animations_.push_back(std::move(anim));
  }
}

}  // namespace engine
