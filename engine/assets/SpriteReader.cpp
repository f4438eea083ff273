/*
 * Builds Sprites from JSON descriptions or from whole image files. A description is read through
 * one Fields object, which writes the first fault into the caller's error string and lets reading
 * go on with fallback values. The top-level keys come first, then either the image, whose size is
 * taken from its file, or the size and list of shapes. That error string doubles as the failure
 * flag, so a sprite is handed out only while it is still empty.
 */
#include "assets/SpriteReader.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "json/JsonView.h"

namespace engine {
namespace {

// Reads the description's keys, remembering the first fault with its key path. A key's path is
// `where` and `key` joined, put together only for a fault.
class Fields {
 public:
  // Keeps a reference, not a copy: the string must outlive this object and be empty at the start,
  // since any text in it counts as a fault.
  explicit Fields(std::string& error) : error_(error) {}
  bool Failed() const { return !error_.empty(); }
  // Later faults are dropped, because they may only follow from the first. With `where`
  // "shapes[2]" and `key` ".fill" the message starts "shapes[2].fill: ".
  void Fail(std::string_view where, std::string_view key, const std::string& what) {
    if (error_.empty()) error_ = std::string(where).append(key).append(": ").append(what);
  }

  // A null node gives the fallback without a fault, which is what makes a key optional. A node of
  // the wrong form also gives the fallback, but records a fault, so the value never reaches a
  // finished sprite.
  Vec2 Pair(const JsonView& node, std::string_view where, std::string_view key, Vec2 fallback) {
    if (node.IsNull()) return fallback;
    if (!node.IsArray() || node.Size() != 2) {
      Fail(where, key, "expected [x, y]");
      return fallback;
    }
    const JsonView x = node.At(0);
    const JsonView y = node.At(1);
    if (!x.IsNumber() || !y.IsNumber()) {
      Fail(where, key, "expected [x, y]");
      return fallback;
    }
    return {x.Float(), y.Float()};
  }
  float Number(const JsonView& node, std::string_view where, std::string_view key, float fallback) {
    if (node.IsNull()) return fallback;
    if (!node.IsNumber()) {
      Fail(where, key, "expected a number");
      return fallback;
    }
    return node.Float();
  }
  Color Colour(const JsonView& node, std::string_view where, std::string_view key, Color fallback) {
    if (node.IsNull()) return fallback;
    if (node.IsString()) {
      if (auto c = SpriteReader::ParseColor(node.String())) return *c;
    }
    // Reached both by a node that is not a string and by a string that ParseColor refuses.
    Fail(where, key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return fallback;
  }

 private:
  std::string& error_;
};

constexpr std::string_view kTop;  // the path of the description's own keys

// Matches the exact spelling, case included; an unknown name gives nothing and ReadShape reports
// it.
std::optional<VectorShape::Kind> KindNamed(const std::string& name) {
  static constexpr std::array<std::pair<const char*, VectorShape::Kind>, 5> kKinds{{
      {"rectangle", VectorShape::Kind::Rectangle},
      {"roundedRectangle", VectorShape::Kind::RoundedRectangle},
      {"circle", VectorShape::Kind::Circle},
      {"polygon", VectorShape::Kind::Polygon},
      {"arrow", VectorShape::Kind::Arrow},
  }};
  for (const auto& [text, kind] : kKinds) {
    if (name == text) return kind;
  }
  return std::nullopt;
}

// Always returns a shape, possibly half filled; the caller must look at `f` to learn whether it
// can be used.
VectorShape ReadShape(const JsonView& node, const std::string& where, Fields& f) {
  VectorShape shape;
  if (!node.IsObject()) {
    f.Fail(where, "", "expected an object");
    return shape;
  }
  // The enumerators index both kNames and `at`, so a new key needs the same position in both
  // lists, ahead of kKeys. A name left out would still compile, as an empty entry at the end of
  // the array.
  enum { kKind, kFill, kOutline, kOutlineWidth, kRadius, kRotation, kPoints, kMin, kMax, kKeys };
  static constexpr std::array<std::string_view, kKeys> kNames{
      "kind", "fill", "outline", "outlineWidth", "radius", "rotation", "points", "min", "max"};
  std::array<JsonView, kKeys> at;
  node.FindEach(kNames, at);
  // A missing kind, one that is not a string and an unknown name all end in the same fault.
  auto k = at[kKind].IsString() ? KindNamed(at[kKind].String()) : std::nullopt;
  if (!k) {
    f.Fail(where, ".kind", "expected rectangle, roundedRectangle, circle, polygon or arrow");
    return shape;
  }
  shape.kind = *k;
  shape.fill = f.Colour(at[kFill], where, ".fill", Color::White());
  shape.outline = f.Colour(at[kOutline], where, ".outline", Color::Clear());
  // The width, radius and rotation are read for every kind, so a malformed "radius" is a fault
  // even on a circle, which does not use it.
  shape.outlineWidth = f.Number(at[kOutlineWidth], where, ".outlineWidth", 0.0f);
  shape.cornerRadius = f.Number(at[kRadius], where, ".radius", 0.0f);
  shape.rotation = f.Number(at[kRotation], where, ".rotation", 0.0f);
  // A polygon is described by its points alone: it returns before the box is read, and its "min"
  // and "max" are neither required nor checked.
  if (shape.kind == VectorShape::Kind::Polygon) {
    const std::vector<JsonView> points = at[kPoints].Elements();
    if (!at[kPoints].IsArray() || points.size() < 3) {
      f.Fail(where, ".points", "a polygon needs at least three points");
      return shape;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
      shape.points.push_back(f.Pair(points[i], where, ".points[" + std::to_string(i) + "]", {}));
    }
    return shape;
  }
  shape.min = f.Pair(at[kMin], where, ".min", {});
  shape.max = f.Pair(at[kMax], where, ".max", {});
  // Two missing corners get the same fallback and so fail here too. The negated form also refuses
  // a NaN, for which every comparison is false.
  if (!(shape.max.x > shape.min.x && shape.max.y > shape.min.y)) {
    f.Fail(where, "", "\"max\" must lie above and right of \"min\"");
  }
  return shape;
}

}  // namespace

std::optional<Color> SpriteReader::ParseColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
  // Seven characters give three rounds and nine give four, so `i` stays within `channels`.
  // "#ff8000" becomes 1, 128/255 (about 0.502) and 0, and alpha keeps its initial 1.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    const char* first = text.data() + 1 + i * 2;
    auto [end, fault] = std::from_chars(first, first + 2, value, 16);
    // from_chars succeeds on a single valid digit, so "1g" is caught only by checking that both
    // characters were consumed.
    if (fault != std::errc() || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Vec2> SpriteReader::ImageSize(const std::filesystem::path& file) {
  int w = 0;
  int h = 0;
  int comp = 0;
  // stbi_info returns 0 when it does not recognise the file or can't open it.
  if (stbi_info(file.c_str(), &w, &h, &comp) == 0) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

// The name serves as the image path as well; pivot and pixels per unit keep the defaults of
// Sprite.
std::optional<Sprite> SpriteReader::FromImageFile(const std::filesystem::path& file,
                                                  const std::string& name) {
  auto size = ImageSize(file);
  if (!size) return std::nullopt;
  Sprite sprite;
  sprite.name = name;
  sprite.source = Sprite::Source::ImageFile;
  sprite.imagePath = name;
  sprite.nativeSize = *size;
  return sprite;
}

std::optional<Sprite> SpriteReader::FromJson(const nlohmann::json& doc, const std::string& name,
                                             const ImageResolver& resolveImage,
                                             std::string& error) {
  return FromView(JsonView(doc), name, resolveImage, error);
}

std::optional<Sprite> SpriteReader::FromView(const JsonView& doc, const std::string& name,
                                             const ImageResolver& resolveImage,
                                             std::string& error) {
  // Must come before any reading: text left from an earlier call would count as a fault and hide
  // the real one.
  error.clear();
  Fields f(error);
  if (!doc.IsObject()) {
    f.Fail(kTop, "(top)", "expected an object");
    return std::nullopt;
  }
  enum { kPivot, kPixelsPerUnit, kImage, kSize, kShapes, kKeys };
  static constexpr std::array<std::string_view, kKeys> kNames{"pivot", "pixelsPerUnit", "image",
                                                              "size", "shapes"};
  std::array<JsonView, kKeys> at;
  doc.FindEach(kNames, at);
  Sprite sprite;
  sprite.name = name;
  sprite.pivot = f.Pair(at[kPivot], kTop, "pivot", sprite.pivot);
  sprite.pixelsPerUnit = f.Number(at[kPixelsPerUnit], kTop, "pixelsPerUnit", sprite.pixelsPerUnit);
  // Also reached after a malformed value, but then the fallback passes and the first fault stands.
  if (!(sprite.pixelsPerUnit > 0.0f)) f.Fail(kTop, "pixelsPerUnit", "must be above 0");

  // An image takes precedence: when this key is present, "size" and "shapes" are not looked at.
  if (const JsonView image = at[kImage]; !image.IsNull()) {
    if (!image.IsString()) {
      f.Fail(kTop, "image", "expected an asset path");
      return std::nullopt;
    }
    sprite.source = Sprite::Source::ImageFile;
    sprite.imagePath = image.String();
    auto file = resolveImage(sprite.imagePath);
    // A path the resolver refuses and a file that is no image both leave `size` empty and share
    // one message.
    auto size = file ? ImageSize(*file) : std::nullopt;
    if (!size) {
      f.Fail(kTop, "image", "\"" + sprite.imagePath + "\" is not a readable image");
      return std::nullopt;
    }
    sprite.nativeSize = *size;
    // The image itself is good here, but a fault in "pivot" or "pixelsPerUnit" still refuses the
    // sprite.
    return f.Failed() ? std::nullopt : std::optional<Sprite>(std::move(sprite));
  }

  sprite.source = Sprite::Source::Vector;
  sprite.nativeSize = f.Pair(at[kSize], kTop, "size", {});
  if (!(sprite.nativeSize.x > 0.0f && sprite.nativeSize.y > 0.0f)) {
    f.Fail(kTop, "size", "a vector sprite needs a size above 0 by 0");
  }
  if (!at[kShapes].IsArray()) {
    f.Fail(kTop, "shapes", "expected a list of shapes");
  } else {
    const std::vector<JsonView> list = at[kShapes].Elements();
    sprite.shapes.reserve(list.size());
    // The loop does not stop at a faulty shape; the index in the path tells the author which one
    // was the first.
    for (std::size_t i = 0; i < list.size(); ++i) {
      sprite.shapes.push_back(ReadShape(list[i], "shapes[" + std::to_string(i) + "]", f));
    }
  }
  if (f.Failed()) return std::nullopt;
  return sprite;
}

}  // namespace engine
