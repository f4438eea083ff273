/*
 * Writes a character's whole skeleton as JSON: bones, slots, skins and animations. A list of
 * parts, built afresh for each look from fixed body shapes and the pieces HeadArt draws, is the
 * source of both slots and skins. The slots come from the first skin's parts alone, so the parts,
 * their order and their attachment names must not depend on the look; only the shapes may. A shape
 * that a look lacks is written as an invisible figure rather than left out.
 */
#include "CharacterRig.h"

#include <cmath>
#include <numbers>

#include "CharacterAnimations.h"
#include "HeadArt.h"
#include "Palette.h"
#include "SpriteWriter.h"

namespace artgen {

using engine::Color;
using engine::Vec2;
using nlohmann::ordered_json;

namespace {

ordered_json Colour(Color c) {
  return ToHex(c);
}

ordered_json Vertices(const std::vector<Vec2>& points) {
  ordered_json out = ordered_json::array();
  for (Vec2 p : points) out.push_back(ordered_json::array({Round2(p.x), Round2(p.y)}));
  return out;
}

// A rounded rectangle as a polygon: four points per corner keep the soft look of the sprites.
std::vector<Vec2> RoundedOutline(const Shape& s) {
  // The corner centres lie one radius inside the box, which assumes a radius of at most half the
  // shorter side; beyond that the centres pass each other and the outline folds over itself.
  const float r = s.cornerRadius;
  const Vec2 corners[4] = {{s.max.x - r, s.max.y - r},
                           {s.min.x + r, s.max.y - r},
                           {s.min.x + r, s.min.y + r},
                           {s.max.x - r, s.min.y + r}};
  std::vector<Vec2> points;
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i <= 3; ++i) {
      // Corner c covers the quarter turn from 90 * c degrees in steps of 30, so corner 1 runs
      // through 90, 120, 150 and 180. It starts at the angle where corner 0 ended, which makes the
      // join between them a straight side. The result is 16 points, counter-clockwise from the
      // right end of the top right corner.
      const float a = (90.0f * c + 30.0f * i) * std::numbers::pi_v<float> / 180.0f;
      points.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
    }
  }
  return points;
}

ordered_json Attachment(const std::optional<Shape>& shape) {
  ordered_json a;
  if (!shape) {
    // A part this look does not have: an empty figure keeps every skin's slots alike.
    a["type"] = "rectangle";
    a["width"] = 0;
    a["height"] = 0;
    a["color"] = "#00000000";
    return a;
  }
  const Shape& s = *shape;
  const Vec2 c = Centre(s);
  const Vec2 size = Size(s);
  switch (s.kind) {
    case Shape::Kind::Polygon:
      a["type"] = "polygon";
      a["vertices"] = Vertices(s.points);
      break;
    case Shape::Kind::RoundedRectangle:
      a["type"] = "polygon";
      // The rounded corners are baked into the vertices here, so this figure needs no radius in
      // the file.
      a["vertices"] = Vertices(RoundedOutline(s));
      break;
    case Shape::Kind::Circle:
    case Shape::Kind::Rectangle:
    case Shape::Kind::Arrow:
      a["type"] = s.kind == Shape::Kind::Circle ? "ellipse" : "rectangle";
      // Ellipses and rectangles are stored by centre and full size, unlike polygons, whose
      // vertices already carry their position.
      a["x"] = Round2(c.x);
      a["y"] = Round2(c.y);
      a["width"] = Round2(size.x);
      a["height"] = Round2(size.y);
      if (s.kind == Shape::Kind::Circle) a["segments"] = 28;
      break;
  }
  a["color"] = Colour(s.fill);
  return a;
}

// The ink behind a figure: the figure grown by `t` on every side. Polygons are scaled about
// their centre, which keeps them simple (an affine map never makes an outline cross itself).
std::optional<Shape> Grown(const std::optional<Shape>& shape, float t) {
  // A translucent figure gets no ink, because the larger dark copy behind it would show through.
  // The empty result still becomes an attachment in Skin, so the ink slot exists for every look.
  if (!shape || shape->fill.a < 1.0f) return std::nullopt;
  Shape s = *shape;
  s.fill = Hex(kInk);
  if (s.kind == Shape::Kind::Polygon) {
    const Vec2 c = Centre(s);
    const Vec2 size = Size(s);
    // A polygon 60 wide with t = 5 is scaled by 70 / 60, so its outermost points move out by 5 and
    // points nearer the centre by less. The lower bound of 1 avoids dividing by zero for a flat
    // polygon.
    const float sx = (size.x + 2 * t) / std::max(size.x, 1.0f);
    const float sy = (size.y + 2 * t) / std::max(size.y, 1.0f);
    for (Vec2& p : s.points) p = {c.x + (p.x - c.x) * sx, c.y + (p.y - c.y) * sy};
    return s;
  }
  s.min = s.min - Vec2{t, t};
  s.max = s.max + Vec2{t, t};
  // Growing the radius with the box keeps the corner centres where they were: (max + t) - (r + t)
  // is max - r. The ink therefore has the same width around the corners as along the sides.
  s.cornerRadius += t;
  return s;
}

}  // namespace

CharacterRig::CharacterRig(const CharacterDef& def) : def_(def) {}

// Lists the figures back to front; this order becomes the slot order and with it the drawing
// order. Only def_.seated changes which parts are listed. A branch on the look here would leave
// some skin with parts that the shared slots do not match, so optional pieces are added even when
// they hold no shape.
std::vector<CharacterRig::Part> CharacterRig::Parts(const CharacterLook& look) const {
  const HeadArt head(look, def_.facing);
  // Both toes point the way the character faces. At facing 0 they turn outwards instead, the back
  // one to -8 and the front one to 8.
  const float backToe = def_.facing != 0 ? 8.0f * def_.facing : -8.0f;
  const float frontToe = def_.facing != 0 ? 8.0f * def_.facing : 8.0f;
  std::vector<Part> parts;
  auto add = [&](std::string slot, std::string bone, std::optional<Shape> shape, bool inked) {
    parts.push_back({std::move(slot), std::move(bone), {{"art", std::move(shape)}}, inked});
  };
  auto face = [&](std::string slot, std::vector<std::pair<std::string, Shape>> variants) {
    Part p{std::move(slot), "head", {}, false};
    // The first variant is the setup attachment, which Slots reads from the front of the list, so
    // the normal face has to be listed first.
    for (auto& [name, shape] : variants) p.attachments.emplace_back(name, shape);
    parts.push_back(std::move(p));
  };
  if (def_.seated) {
    // Slots finds the speaker pieces by the "speaker" prefix of their names. They have to stay
    // ahead of all body parts, since the separator goes on the first slot without that prefix.
    add("speaker", "root", Rounded({0, 64}, 176, 128, 16, Hex("#2a2540")), true);
    add("speakerCone", "root", Ellipse({0, 66}, 92, 92, Hex("#4a4468")), true);
    add("speakerCap", "root", Ellipse({0, 66}, 34, 34, Lighter(look.shirt, 0.35f)), false);
  }
  add("hairBack", "head", head.HairBack(), true);
  add("armBack", "armBack", Rounded({0, -22}, 21, 52, 10, look.shirt), true);
  add("forearmBack", "forearmBack", Rounded({0, -18}, 17, 42, 8, look.skin), true);
  add("handBack", "forearmBack", Ellipse({0, -40}, 22, 22, look.skin), true);
  add("legBack", "legBack", Rounded({0, -46}, 25, 94, 10, look.pants), true);
  add("shoeBack", "legBack", Rounded({backToe, -96}, 40, 18, 8, look.shoes), true);
  add("legFront", "legFront", Rounded({0, -46}, 25, 94, 10, look.pants), true);
  add("shoeFront", "legFront", Rounded({frontToe, -96}, 40, 18, 8, look.shoes), true);
  add("pants", "hips", Rounded({0, -2}, 68, 34, 12, look.pants), true);
  add("body", "torso", Rounded({0, 45}, 74, 92, 20, look.shirt), true);
  add("bodyTrim", "torso", Rect({0, 56}, 74, 12, look.trim), false);
  add("head", "head", head.Head(), true);
  add("cheekL", "head", head.Cheek(true), false);
  add("cheekR", "head", head.Cheek(false), false);
  for (bool left : {true, false}) {
    // Both eyes use the same attachment names, and so do both brows, so one name selects the
    // expression on either side.
    face(left ? "eyeL" : "eyeR", {{"eye", head.Eye(left, Expression::Normal)},
                                  {"eyeShut", head.Eye(left, Expression::Happy)},
                                  {"eyeHurt", head.Eye(left, Expression::Hurt)}});
  }
  for (bool left : {true, false}) {
    face(left ? "browL" : "browR", {{"brow", head.Brow(left, Expression::Normal)},
                                    {"browSing", head.Brow(left, Expression::Singing)},
                                    {"browSad", head.Brow(left, Expression::Hurt)}});
  }
  face("mouth", {{"mouth", head.Mouth(Expression::Normal)},
                 {"mouthOpen", head.Mouth(Expression::Singing)},
                 {"mouthSad", head.Mouth(Expression::Hurt)},
                 {"mouthHappy", head.Mouth(Expression::Happy)}});
  add("hairFront", "head", head.HairFront(), true);
  add("glasses", "head", head.Glasses(), false);
  add("hat", "head", head.Hat(), true);
  add("hatTrim", "head", head.HatTrim(), true);
  add("hatExtra", "head", head.HatExtra(), true);
  add("armFront", "armFront", Rounded({0, -22}, 21, 52, 10, look.shirt), true);
  add("forearmFront", "forearmFront", Rounded({0, -18}, 17, 42, 8, look.skin), true);
  add("handFront", "forearmFront", Ellipse({0, -40}, 22, 22, look.skin), true);
  // Only the figures of the mic are left out when seated; Bones still writes the "mic" bone, so
  // the bone list is the same for both kinds of character.
  if (!def_.seated) {
    add("micHandle", "mic", Rounded({0, 10}, 10, 32, 4, look.mic), true);
    add("micHead", "mic", Ellipse({0, 30}, 22, 22, Hex("#c9c9d6")), true);
  }
  return parts;
}

ordered_json CharacterRig::Bones() const {
  ordered_json bones = ordered_json::array();
  auto bone = [&](const char* name, const char* parent, float x, float y, float rotation) {
    ordered_json b;
    b["name"] = name;
    // Parents are named, and each bone is added after its parent. Zero offsets and rotations are
    // left out of the file.
    if (parent) b["parent"] = parent;
    if (x != 0) b["x"] = x;
    if (y != 0) b["y"] = y;
    if (rotation != 0) b["rotation"] = rotation;
    bones.push_back(std::move(b));
  };
  bone("root", nullptr, 0, 0, 0);
  // The scale is set on the root alone and applies to everything below it: hips at 100 end up 1
  // world unit high. Standing, the head bone is at 100 + 6 + 90 = 196, and the top of the face is
  // 38 + 42 higher, at 276 or 2.76 world units.
  bones.back()["scaleX"] = 0.01;
  bones.back()["scaleY"] = 0.01;
  // The speaker is 128 high, so seated hips at 134 rest just above its top.
  bone("hips", "root", 0, def_.seated ? 134.0f : 100.0f, 0);
  bone("legBack", "hips", -15, -6, 0);
  bone("legFront", "hips", 15, -6, 0);
  bone("torso", "hips", 0, 6, 0);
  bone("head", "torso", 0, 90, 0);
  // Seated, the hands rest on the speaker; standing, the front hand holds the mic at the mouth.
  bone("armBack", "torso", -38, 80, def_.seated ? -18.0f : -8.0f);
  bone("forearmBack", "armBack", 0, -44, def_.seated ? 10.0f : 0.0f);
  bone("armFront", "torso", 38, 80, def_.seated ? 18.0f : 25.0f);
  bone("forearmFront", "armFront", 0, -44, def_.seated ? -10.0f : 125.0f);
  bone("mic", "forearmFront", 0, -40, 0);
  return bones;
}

ordered_json CharacterRig::Slots(const std::vector<Part>& parts) const {
  ordered_json slots = ordered_json::array();
  bool separated = false;
  for (const Part& p : parts) {
    // Ink comes first so that the fill covers all of it but the rim.
    for (bool ink : {true, false}) {
      if (ink && !p.inked) continue;
      ordered_json s;
      s["name"] = ink ? p.slot + "Ink" : p.slot;
      s["bone"] = p.bone;
      s["attachment"] = p.attachments.front().first;
      // The companion's speaker is its own drawing part, so stage pieces can sit between the
      // speaker and her.
      if (def_.seated && !separated && p.slot.rfind("speaker", 0) != 0) {
        // The mark lands on the ink slot of the first body part, not on its fill, so the outline
        // stays on the same side of the split as the figure it surrounds. The flag then keeps
        // later slots from being marked.
        s["separator"] = true;
        separated = true;
      }
      slots.push_back(std::move(s));
    }
  }
  return slots;
}

ordered_json CharacterRig::Skin(const std::vector<Part>& parts) const {
  ordered_json skin;
  for (const Part& p : parts) {
    for (const auto& [name, shape] : p.attachments) {
      // The ink goes under the same attachment name as the fill, because Slots gives both slots
      // the same setup name.
      if (p.inked) skin[p.slot + "Ink"][name] = Attachment(Grown(shape, kInkWidth));
      skin[p.slot][name] = Attachment(shape);
    }
  }
  return skin;
}

ordered_json CharacterRig::Document() const {
  ordered_json doc;
  doc["skeleton"] = {{"format", 1}, {"source", "artgen"}, {"name", def_.name}};
  doc["bones"] = Bones();
  // Needs at least one skin. Definitions from CharacterBook always have "default" in front.
  const auto setup = Parts(def_.skins.front().second);
  doc["slots"] = Slots(setup);
  ordered_json skins;
  for (const auto& [name, look] : def_.skins) skins[name] = Skin(Parts(look));
  doc["skins"] = std::move(skins);
  doc["animations"] = CharacterAnimations(def_).Document();
  return doc;
}

}  // namespace artgen
