#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "assets/Sprite.h"
#include "core/Math.h"

namespace engine {

class JsonView;

// Turns sprite descriptions into Sprites. A sprite description is a JSON file:
//   { "size": [w, h],                    native size in pixels (vector sprites)
//     "image": "Art/Boy.png",            or: an image file of the content (size read from it)
//     "pivot": [0.5, 0.5], "pixelsPerUnit": 100,          optional
//     "shapes": [ { "kind": "rectangle" | "roundedRectangle" | "circle" | "polygon" | "arrow",
//                   "min": [x, y], "max": [x, y], "radius": r, "rotation": degrees,
//                   "points": [[x, y], ...], "fill": "#rrggbb" or "#rrggbbaa",
//                   "outline": colour, "outlineWidth": w } ] }
// Shape coordinates are sprite pixels, origin bottom-left, y up. Errors name the key path.
class SpriteReader {
 public:
  // Asset path of an image to the file to read, or nothing when the path is refused.
  using ImageResolver = std::function<std::optional<std::filesystem::path>(const std::string&)>;

  // `name` is the asset path, kept on the sprite. A tree and a view of the same JSON read alike.
  static std::optional<Sprite> FromJson(const nlohmann::json& doc, const std::string& name,
                                        const ImageResolver& resolveImage, std::string& error);
  static std::optional<Sprite> FromView(const JsonView& doc, const std::string& name,
                                        const ImageResolver& resolveImage, std::string& error);
  // A sprite of a whole image file; nothing when the file is not a readable image.
  static std::optional<Sprite> FromImageFile(const std::filesystem::path& file,
                                             const std::string& name);
  // The pixel size of an image file (PNG, JPEG, BMP, TGA...), read from its header only.
  static std::optional<Vec2> ImageSize(const std::filesystem::path& file);
  // "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> ParseColor(const std::string& text);
};

}  // namespace engine
