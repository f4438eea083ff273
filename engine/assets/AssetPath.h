#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Asset paths come from data (records name other records, sprites and tracks), so every one is
// checked before it is joined to the content root: it must be a relative path of forward-slash
// components, none of them "..", with no NUL. Returns the reason it is refused, or nothing when
// the path is safe to open below the root.
std::optional<std::string> CheckAssetPath(std::string_view path);

// The name a data asset goes by, which is what the game compares: its file's stem, without the
// folders and without any suffix ("characters/boy_SkeletonData.skeleton.json" is
// "boy_SkeletonData").
std::string AssetName(std::string_view path);

}  // namespace engine
