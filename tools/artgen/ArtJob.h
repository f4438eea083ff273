#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArrowSkin.h"
#include "CharacterBook.h"
#include "RecordScanner.h"
#include "StagePainter.h"

namespace artgen {

// One run of the art generator: reads the art sources (<content>/art) and the song records, and
// writes every character skeleton and sprite the game ships plus every one a record names, and
// the app icon as a PNG, under the output content root. Paths follow the content root layout:
//   characters/<name>.skeleton.json
//   sprites/portraits/<stem>[_hurt].sprite.json   sprites/icons/<stem>[_hurt].sprite.json
//   sprites/backgrounds/<name>.sprite.json         sprites/banners|boards/<song id>.sprite.json
//   sprites/arrows/<skin>/{button,note,note_opponent,hold,hold_end}_<lane>.sprite.json
//   sprites/arrows/<skin>/shop_icon.sprite.json      sprites/shop/<piece>.sprite.json
//   sprites/ratings/{sick,good,bad,shit}.sprite.json
//   sprites/ui/{coin,panel,button,slider_bg,slider_fill,prize_<kind>}.sprite.json
//   sprites/menu/<stem>.sprite.json (MenuPainter)
//   sprites/ads/{close,card,rays,tag,pill,strip,chevron}.sprite.json
//   sprites/app_icon.sprite.json, app_icon.png, art/manifest.json
//   desktop_icons/<size>.png (the app icon for the desktop's icon theme)
class ArtJob {
 public:
  static constexpr int kDesktopIconSizes[] = {32, 48, 64, 128, 256, 512};

  ArtJob(const std::filesystem::path& contentDir, std::filesystem::path outDir);

  struct Summary {
    int skeletons = 0;
    int sprites = 0;
    int images = 0;
    std::vector<std::string> unknown;  // referenced paths the generator cannot make
  };
  // Throws std::runtime_error on a write failure.
  Summary Run();

  static const std::vector<std::string>& PrizeKinds();
  static const std::vector<std::string>& ArrowPieces();

 private:
  std::set<std::string> FixedPaths() const;
  // Writes the asset at `path`; false when the path is not one the generator makes.
  bool Make(const std::string& path, Summary& summary) const;
  std::optional<engine::Sprite> SpriteFor(const std::string& folder, const std::string& stem) const;
  CharacterDef CharacterFor(const std::string& stem) const;
  ArrowSkin ArrowSkinNamed(const std::string& name) const;
  nlohmann::ordered_json Manifest() const;
  void Write(const std::string& path, const nlohmann::ordered_json& doc) const;

  std::filesystem::path out_;
  CharacterBook characters_;
  StagePainter stages_;
  std::vector<ArrowSkin> arrows_;
  ArtReferences refs_;
};

}  // namespace artgen
