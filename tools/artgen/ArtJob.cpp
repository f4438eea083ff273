/*
 * Writes the whole set of generated art below an output folder. The constructor loads the art
 * sources and scans the content; Run then joins the paths that are always made with those the
 * content refers to and hands each to Make. Make reads the path itself to decide what to draw: a
 * character skeleton, or a sprite that SpriteFor finds by folder and stem. A path nobody can draw
 * is collected in the summary, while a failed write throws and ends the run. The manifest and the
 * icon images follow last.
 */
#include "ArtJob.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "AdArtPainter.h"
#include "BadgePainter.h"
#include "CharacterAnimations.h"
#include "CharacterRig.h"
#include "MenuPainter.h"
#include "MixPainter.h"
#include "PortraitPainter.h"
#include "PvPPainter.h"
#include "Rasterizer.h"
#include "RewardPainter.h"
#include "SettingsPainter.h"
#include "ShopPainter.h"
#include "SpriteWriter.h"

namespace artgen {
namespace {

constexpr std::string_view kSpritePrefix = "sprites/";
constexpr std::string_view kSpriteSuffix = ".sprite.json";
constexpr std::string_view kSkeletonPrefix = "characters/";
constexpr std::string_view kSkeletonSuffix = ".skeleton.json";

// The length is compared first, because the subtraction is unsigned and would wrap for a text
// shorter than the ending.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The part between prefix and suffix, or empty when the path does not have both.
std::string Between(std::string_view path, std::string_view prefix, std::string_view suffix) {
  // rfind from position 0 only tests the start of the path. The lengths can be subtracted without
  // wrapping because the prefixes in use contain no dot and the suffixes begin with one, so the
  // two cannot overlap; keep that in mind when adding another pair.
  if (path.rfind(prefix, 0) != 0 || !EndsWith(path, suffix)) return {};
  return std::string(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
}

// The reverse of what Make does with Between, so a path built here leads back to the same folder
// and stem.
std::string SpritePath(const std::string& rel) {
  return std::string(kSpritePrefix) + rel + std::string(kSpriteSuffix);
}

// "note_opponent_2" -> ("note_opponent", 2); lane -1 when the name does not end in _0.._3.
std::pair<std::string, int> PieceAndLane(const std::string& stem) {
  // The minimum of 3 leaves at least one character for the piece, so "_2" is refused. "hold_4" and
  // "note_12" also give -1: the digit is out of range, or no underscore stands just before it.
  if (stem.size() < 3 || stem[stem.size() - 2] != '_') return {stem, -1};
  const char digit = stem.back();
  if (digit < '0' || digit > '3') return {stem, -1};
  return {stem.substr(0, stem.size() - 2), digit - '0'};
}

const std::vector<std::string> kRatings{"sick", "good", "bad", "shit"};
// Each of these also needs its own branch under "ui" in SpriteFor, or its path ends up among the
// unknown ones.
const std::vector<std::string> kUiPieces{"coin", "panel", "button", "slider_bg", "slider_fill"};

}  // namespace

const std::vector<std::string>& ArtJob::PrizeKinds() {
  static const std::vector<std::string> kKinds{"coin", "skinboy", "skingirl", "skinarrow"};
  return kKinds;
}

// Each name has a matching branch in SpriteFor. With four lanes that makes 28 sprites for a skin,
// and the shop icon is one more.
const std::vector<std::string>& ArtJob::ArrowPieces() {
  static const std::vector<std::string> kPieces{
      "button", "note", "note_opponent", "hold", "hold_end", "hold_opponent", "hold_end_opponent"};
  return kPieces;
}

// All reading happens here, so a fault in the art sources stops the job before anything is
// written.
ArtJob::ArtJob(const std::filesystem::path& contentDir, std::filesystem::path outDir)
    : out_(std::move(outDir)),
      characters_(CharacterBook::Load(contentDir / "art" / "characters.json")),
      stages_(StagePainter::Load(contentDir / "art" / "stages.json")),
      arrows_(ArrowSkin::Load(contentDir / "art" / "arrows.json")),
      refs_(RecordScanner::Scan(contentDir)) {}

// Starts from a copy of the book's definition and adds the skins that the content uses with this
// skeleton, looked up by the skeleton's full path. The book itself stays unchanged.
CharacterDef ArtJob::CharacterFor(const std::string& stem) const {
  CharacterDef def = characters_.Character(stem);
  const auto it =
      refs_.skeletonSkins.find(std::string(kSkeletonPrefix) + stem + std::string(kSkeletonSuffix));
  if (it != refs_.skeletonSkins.end()) {
    for (const auto& skin : it->second) def.AddSkin(skin, characters_.LookForSkin(skin));
  }
  return def;
}

// Cannot fail: a name missing from the art sources gets a skin derived from the name itself.
ArrowSkin ArtJob::ArrowSkinNamed(const std::string& name) const {
  for (const auto& skin : arrows_) {
    if (skin.name == name) return skin;
  }
  return ArrowSkin::FromName(name);
}

// Lists what is made even if no content refers to it. Several painters share the ui folder; being
// a set, the result holds a path once even if two of them list the same name.
std::set<std::string> ArtJob::FixedPaths() const {
  std::set<std::string> paths;
  for (const auto& [name, def] : characters_.Defined()) {
    paths.insert(std::string(kSkeletonPrefix) + name + std::string(kSkeletonSuffix));
    // The skins include those added from the content. The loop keeps the temporary definition
    // alive because skins is a data member of it; a function returning a reference to it would not
    // give that guarantee.
    for (const auto& [skin, look] : CharacterFor(name).skins) {
      for (const char* folder : {"portraits/", "icons/"}) {
        paths.insert(SpritePath(folder + def.PortraitOf(skin)));
        paths.insert(SpritePath(folder + def.PortraitOf(skin) + "_hurt"));
      }
    }
  }
  for (const auto& skin : arrows_) {
    for (const auto& piece : ArrowPieces()) {
      for (int lane = 0; lane < 4; ++lane) {
        paths.insert(SpritePath("arrows/" + skin.name + "/" + piece + "_" + std::to_string(lane)));
      }
    }
    paths.insert(SpritePath("arrows/" + skin.name + "/shop_icon"));
  }
  for (const auto& word : kRatings) paths.insert(SpritePath("ratings/" + word));
  for (const auto& piece : kUiPieces) paths.insert(SpritePath("ui/" + piece));
  for (const auto& kind : PrizeKinds()) paths.insert(SpritePath("ui/prize_" + kind));
  for (const auto& name : RewardPainter::Names()) paths.insert(SpritePath("ui/" + name));
  for (const auto& piece : ShopPainter::Pieces()) paths.insert(SpritePath("shop/" + piece));
  for (const auto& piece : AdArtPainter::Names()) paths.insert(SpritePath("ads/" + piece));
  for (const auto& name : MixPainter::Names()) paths.insert(SpritePath("ui/" + name));
  for (const auto& name : SettingsPainter::Names()) paths.insert(SpritePath("ui/" + name));
  for (const auto& name : PvPPainter::Names()) paths.insert(SpritePath("ui/" + name));
  for (const auto& stage : stages_.Names()) paths.insert(SpritePath("backgrounds/" + stage));
  for (const auto& stem : MenuPainter::Names()) paths.insert(SpritePath("menu/" + stem));
  paths.insert(SpritePath("app_icon"));
  return paths;
}

// Returns no sprite for a folder or stem it does not know. The order of the tests matters where
// two sources could answer for the same name.
std::optional<engine::Sprite> ArtJob::SpriteFor(const std::string& folder,
                                                const std::string& stem) const {
  const bool hurt = EndsWith(stem, "_hurt");
  // Cuts the five characters of "_hurt", so "x_hurt" looks up the face "x". Only portraits and
  // icons use this; the other folders get the whole stem.
  const std::string face = hurt ? stem.substr(0, stem.size() - 5) : stem;
  if (folder == "portraits" || folder == "icons") {
    const auto [look, facing] = characters_.LookForPicture(face);
    return folder == "portraits" ? PortraitPainter::Portrait(look, facing, hurt)
                                 : PortraitPainter::Icon(look, facing, hurt);
  }
  if (folder == "backgrounds") return stages_.Background(stem);
  if (folder == "shop") return ShopPainter::Piece(stem);
  // Must come before the stage banners and boards below, or a mix would be drawn as if it were a
  // stage. Its picture is made from the unhurt icons of its cast, in the order the cast is listed.
  if (const auto mix = refs_.mixCast.find(stem);
      mix != refs_.mixCast.end() && (folder == "banners" || folder == "boards")) {
    std::vector<engine::Sprite> cast;
    for (const auto& name : mix->second) {
      const auto [look, facing] = characters_.LookForPicture(name);
      cast.push_back(PortraitPainter::Icon(look, facing, false));
    }
    return folder == "banners" ? MixPainter::Banner(stem, cast) : MixPainter::Board(stem, cast);
  }
  if (folder == "banners") return stages_.Banner(stem);
  if (folder == "boards") return stages_.Board(stem);
  if (folder == "ratings") {
    if (std::find(kRatings.begin(), kRatings.end(), stem) == kRatings.end()) return std::nullopt;
    return BadgePainter::Rating(stem);
  }
  if (folder == "ui") {
    // The painters are asked in turn and the first to know the name wins, so a name shared by two
    // of them goes to the earlier one.
    if (auto reward = RewardPainter::Sprite(stem)) return reward;
    if (auto mix = MixPainter::Sprite(stem)) return mix;
    if (auto settings = SettingsPainter::Sprite(stem)) return settings;
    if (auto pvp = PvPPainter::Sprite(stem)) return pvp;
    if (stem == "coin") return BadgePainter::Coin();
    if (stem == "panel") return BadgePainter::Panel();
    if (stem == "button") return BadgePainter::Button();
    if (stem == "slider_bg") return BadgePainter::SliderBackground();
    if (stem == "slider_fill") return BadgePainter::SliderFill();
    if (stem.rfind("prize_", 0) == 0) return BadgePainter::Prize(stem.substr(6));
    return std::nullopt;
  }
  if (folder == "menu") return MenuPainter::Sprite(stem);
  if (folder == "ads") return AdArtPainter::Piece(stem);
  if (folder.empty() && stem == "app_icon") return BadgePainter::AppIcon();
  // 7 is the length of "arrows/". The search from there refuses deeper folders: "arrows/neon"
  // gives the skin "neon", while "arrows/neon/x" is not accepted.
  if (folder.rfind("arrows/", 0) == 0 && folder.find('/', 7) == std::string::npos) {
    const ArrowSkin skin = ArrowSkinNamed(folder.substr(7));
    if (stem == "shop_icon") return skin.ShopIcon();
    // "hold_end_opponent_3" becomes the piece "hold_end_opponent" and lane 3. A piece without a
    // branch falls through to the empty result at the end.
    const auto [piece, lane] = PieceAndLane(stem);
    if (lane < 0) return std::nullopt;
    if (piece == "button") return skin.Button(lane);
    if (piece == "note") return skin.Note(lane, false);
    if (piece == "note_opponent") return skin.Note(lane, true);
    if (piece == "hold") return skin.Hold(lane, false);
    if (piece == "hold_end") return skin.HoldEnd(lane, false);
    if (piece == "hold_opponent") return skin.Hold(lane, true);
    if (piece == "hold_end_opponent") return skin.HoldEnd(lane, true);
  }
  return std::nullopt;
}

// Returns false, with nothing written, when the path has neither form or no painter knows it. The
// counters go up only after a successful write.
bool ArtJob::Make(const std::string& path, Summary& summary) const {
  if (const std::string stem = Between(path, kSkeletonPrefix, kSkeletonSuffix);
      !stem.empty() && stem.find('/') == std::string::npos) {
    Write(path, CharacterRig(CharacterFor(stem)).Document());
    ++summary.skeletons;
    return true;
  }
  const std::string rel = Between(path, kSpritePrefix, kSpriteSuffix);
  if (rel.empty()) return false;
  // Splits at the last slash, so "arrows/neon/note_2" gives the folder "arrows/neon" and the stem
  // "note_2", while "app_icon" has an empty folder.
  const auto slash = rel.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : rel.substr(0, slash);
  const std::string stem = slash == std::string::npos ? rel : rel.substr(slash + 1);
  const auto sprite = SpriteFor(folder, stem);
  if (!sprite) return false;
  Write(path, SpriteWriter::ToJson(*sprite));
  ++summary.sprites;
  return true;
}

// Creates missing folders and replaces an existing file. A stream does not throw on its own, so
// the check after the output also catches a file that could not be opened.
void ArtJob::Write(const std::string& path, const nlohmann::ordered_json& doc) const {
  const auto file = out_ / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << doc.dump() << '\n';
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

// Tells a reader which names exist without listing the folders. Arrow skins are only those of the
// art sources; skins derived from a bare name are left out.
nlohmann::ordered_json ArtJob::Manifest() const {
  nlohmann::ordered_json m;
  for (const auto& [name, def] : characters_.Defined()) {
    // Made an array from the start, so a character without skins gets an empty list and not null.
    nlohmann::ordered_json skins = nlohmann::ordered_json::array();
    for (const auto& [skin, look] : CharacterFor(name).skins) {
      // The bare picture name, to which the portraits or icons folder and the "_hurt" ending are
      // added to form a path.
      skins.push_back({{"name", skin}, {"portrait", def.PortraitOf(skin)}});
    }
    m["characters"][name] = {
        {"skeleton", std::string(kSkeletonPrefix) + name + std::string(kSkeletonSuffix)},
        {"skins", std::move(skins)}};
  }
  // The first push_back turns the new null entry into an array; with no skins loaded, the key is
  // left out.
  for (const auto& skin : arrows_) m["arrowSkins"].push_back(skin.name);
  m["arrowPieces"] = ArrowPieces();
  m["prizes"] = PrizeKinds();
  m["ratings"] = kRatings;
  m["backgrounds"] = stages_.Names();
  m["animations"] = CharacterAnimations::RequiredNames();
  return m;
}

ArtJob::Summary ArtJob::Run() {
  Summary summary;
  std::set<std::string> paths = FixedPaths();
  // Merging into the set means that a path both fixed and referred to is made and counted once.
  paths.insert(refs_.paths.begin(), refs_.paths.end());
  for (const auto& path : paths) {
    if (!Make(path, summary)) summary.unknown.push_back(path);
  }
  Write("art/manifest.json", Manifest());
  // Relies on the manifest having been written first, since that creates the output folder along
  // with its art subfolder.
  Rasterizer::WritePng(BadgePainter::AppIcon(), 256, 256, out_ / "app_icon.png");
  ++summary.images;
  // The desktop's icon theme wants the icon drawn at each size rather than scaled by the shell;
  // the install takes these into hicolor and leaves them out of the content it ships.
  std::filesystem::create_directories(out_ / "desktop_icons");
  for (const int size : kDesktopIconSizes) {
    // Each size is drawn anew from the shapes into a file named after it, and each adds one to the
    // image count.
    Rasterizer::WritePng(BadgePainter::AppIcon(), size, size,
                         out_ / "desktop_icons" / (std::to_string(size) + ".png"));
    ++summary.images;
  }
  return summary;
}

}  // namespace artgen
