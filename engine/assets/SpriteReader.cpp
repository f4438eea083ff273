#include "assets/SpriteReader.h"

#include <array>
#include <charconv>
#include <utility>

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "json/JsonView.h"

namespace engine {
namespace {

// Reads the description's keys, remembering the first fault with its key path.
class Fields {
 public:
  explicit Fields(std::string& error) : error_(error) {}
  bool Failed() const { return !error_.empty(); }
  void Fail(const std::string& where, const std::string& what) {
    if (error_.empty()) error_ = where + ": " + what;
  }

  Vec2 Pair(const JsonView& node, const std::string& where, Vec2 fallback) {
    if (node.IsNull()) return fallback;
    if (!node.IsArray() || node.Size() != 2 || !node.At(0).IsNumber() || !node.At(1).IsNumber()) {
      Fail(where, "expected [x, y]");
      return fallback;
    }
    return {node.At(0).Float(), node.At(1).Float()};
  }
  float Number(const JsonView& node, const std::string& where, float fallback) {
    if (node.IsNull()) return fallback;
    if (!node.IsNumber()) {
      Fail(where, "expected a number");
      return fallback;
    }
    return node.Float();
  }
  Color Colour(const JsonView& node, const std::string& where, Color fallback) {
    if (node.IsNull()) return fallback;
    if (node.IsString()) {
      if (auto c = SpriteReader::ParseColor(node.String())) return *c;
    }
    Fail(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return fallback;
  }

 private:
  std::string& error_;
};

// The member `key`, null when absent.
JsonView At(const JsonView& object, const char* key) {
  return object.Find(key).value_or(JsonView());
}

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

VectorShape ReadShape(const JsonView& node, const std::string& where, Fields& f) {
  VectorShape shape;
  if (!node.IsObject()) {
    f.Fail(where, "expected an object");
    return shape;
  }
  const JsonView kind = At(node, "kind");
  auto k = kind.IsString() ? KindNamed(kind.String()) : std::nullopt;
  if (!k) {
    f.Fail(where + ".kind", "expected rectangle, roundedRectangle, circle, polygon or arrow");
    return shape;
  }
  shape.kind = *k;
  shape.fill = f.Colour(At(node, "fill"), where + ".fill", Color::White());
  shape.outline = f.Colour(At(node, "outline"), where + ".outline", Color::Clear());
  shape.outlineWidth = f.Number(At(node, "outlineWidth"), where + ".outlineWidth", 0.0f);
  shape.cornerRadius = f.Number(At(node, "radius"), where + ".radius", 0.0f);
  shape.rotation = f.Number(At(node, "rotation"), where + ".rotation", 0.0f);
  if (shape.kind == VectorShape::Kind::Polygon) {
    const std::vector<JsonView> points = At(node, "points").Elements();
    if (!At(node, "points").IsArray() || points.size() < 3) {
      f.Fail(where + ".points", "a polygon needs at least three points");
      return shape;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
      shape.points.push_back(f.Pair(points[i], where + ".points[" + std::to_string(i) + "]", {}));
    }
    return shape;
  }
  shape.min = f.Pair(At(node, "min"), where + ".min", {});
  shape.max = f.Pair(At(node, "max"), where + ".max", {});
  if (!(shape.max.x > shape.min.x && shape.max.y > shape.min.y)) {
    f.Fail(where, "\"max\" must lie above and right of \"min\"");
  }
  return shape;
}

}  // namespace

std::optional<Color> SpriteReader::ParseColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    const char* first = text.data() + 1 + i * 2;
    auto [end, fault] = std::from_chars(first, first + 2, value, 16);
    if (fault != std::errc() || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Vec2> SpriteReader::ImageSize(const std::filesystem::path& file) {
  int w = 0;
  int h = 0;
  int comp = 0;
  if (stbi_info(file.c_str(), &w, &h, &comp) == 0) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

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
  error.clear();
  Fields f(error);
  if (!doc.IsObject()) {
    f.Fail("(top)", "expected an object");
    return std::nullopt;
  }
  Sprite sprite;
  sprite.name = name;
  sprite.pivot = f.Pair(At(doc, "pivot"), "pivot", sprite.pivot);
  sprite.pixelsPerUnit = f.Number(At(doc, "pixelsPerUnit"), "pixelsPerUnit", sprite.pixelsPerUnit);
  if (!(sprite.pixelsPerUnit > 0.0f)) f.Fail("pixelsPerUnit", "must be above 0");

  if (const JsonView image = At(doc, "image"); !image.IsNull()) {
    if (!image.IsString()) {
      f.Fail("image", "expected an asset path");
      return std::nullopt;
    }
    sprite.source = Sprite::Source::ImageFile;
    sprite.imagePath = image.String();
    auto file = resolveImage(sprite.imagePath);
    auto size = file ? ImageSize(*file) : std::nullopt;
    if (!size) {
      f.Fail("image", "\"" + sprite.imagePath + "\" is not a readable image");
      return std::nullopt;
    }
    sprite.nativeSize = *size;
    return f.Failed() ? std::nullopt : std::optional<Sprite>(std::move(sprite));
  }

  sprite.source = Sprite::Source::Vector;
  sprite.nativeSize = f.Pair(At(doc, "size"), "size", {});
  if (!(sprite.nativeSize.x > 0.0f && sprite.nativeSize.y > 0.0f)) {
    f.Fail("size", "a vector sprite needs a size above 0 by 0");
  }
  const JsonView shapes = At(doc, "shapes");
  if (!shapes.IsArray()) {
    f.Fail("shapes", "expected a list of shapes");
  } else {
    const std::vector<JsonView> list = shapes.Elements();
    for (std::size_t i = 0; i < list.size(); ++i) {
      sprite.shapes.push_back(ReadShape(list[i], "shapes[" + std::to_string(i) + "]", f));
    }
  }
  if (f.Failed()) return std::nullopt;
  return sprite;
}

}  // namespace engine
