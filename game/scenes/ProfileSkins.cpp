/*
 * Copies skin records into the structs the match uses, replacing content paths by the assets they
 * name. Both entry points share one helper for sprite lists, and only the character can fail as a
 * whole.
 */
#include "scenes/ProfileSkins.h"

#include <string>
#include <vector>

#include "assets/AssetDatabase.h"
#include "assets/AssetPath.h"
#include "core/Logger.h"
#include "profile/AnimSkinData.h"
#include "profile/ArrowSkinData.h"
#include "skeleton/SkeletonDataAsset.h"

namespace game {

namespace {
// The result has the length and order of the paths, because a failed load keeps its place as an
// empty entry. Skipping it would shift every later sprite to a wrong index.
std::vector<std::shared_ptr<const engine::Sprite>> Sprites(const std::vector<std::string>& paths,
                                                           engine::AssetDatabase& assets) {
  std::vector<std::shared_ptr<const engine::Sprite>> out;
  out.reserve(paths.size());
  for (const std::string& path : paths) out.push_back(assets.LoadSprite(path));
  return out;
}
}  // namespace

std::optional<CharacterSkin> ProfileSkins::Character(const AnimSkinData& record,
                                                     engine::AssetDatabase& assets,
                                                     engine::Logger& log) {
  // Checked first, so no extra images are loaded for a skin that has no skeleton to draw.
  const auto file = assets.ResolveFile(record.SkinAnimAsset);
  if (!file) {
    log.Error("Skin " + std::to_string(record.SkinId) + ": skeleton \"" + record.SkinAnimAsset +
              "\" was not found");
    return std::nullopt;
  }
  CharacterSkin skin;
  skin.SkinAnimAsset =
      engine::SkeletonDataAsset::FromFile(engine::AssetName(record.SkinAnimAsset), *file);
  skin.SkinName = record.SkinName;
  skin.ExtraImage = Sprites(record.ExtraImage, assets);
  return skin;
}

ArrowSkinSprites ProfileSkins::Arrows(const ArrowSkinData& record, engine::AssetDatabase& assets) {
  ArrowSkinSprites skin;
  skin.ArrowSprite = Sprites(record.ArrowSprite, assets);
  skin.LineSprite = Sprites(record.LineSprite, assets);
  skin.OpponentArrowSprite = Sprites(record.OpponentArrowSprite, assets);
  skin.OpponentLineSprite = Sprites(record.OpponentLineSprite, assets);
  // Copied as it stands; nothing is loaded for it here.
  skin.ArrowAnimator = record.ArrowAnimator;
  return skin;
}

}  // namespace game
