// Checks the generated art in the build tree's content root against what the game asks of it:
// the skeletons the match drives, the sprites the song records name, and the arrow skins.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assets/AssetDatabase.h"
#include "assets/SpriteReader.h"
#include "core/Logger.h"
#include "skeleton/SkeletonData.h"

namespace {

namespace fs = std::filesystem;

// Loads the built skeletons and sprites and checks them against fixed lists of names, the song
// records and the arrow skin manifest. Art comes from the build's content root, while the records
// that name it are read from the source tree. Skeletons are read straight from their files and
// sprites go through the asset database, both reporting to one capturing logger whose lines are
// added to failure messages. Where later lines use a loaded object, an ASSERT on the pointer comes
// first and ends the test on null.
const fs::path kContent = SINGBACK_CONTENT_DIR;
const fs::path kSource = fs::path(SINGBACK_SOURCE_DIR) / "content";

// Shared by the two tests that go through whole skeletons. A name added here must exist in each
// file under characters, opponents included.
const std::vector<std::string> kAnimations{
    "idle",   "left",   "down", "up",      "right", "n-left", "n-down", "n-up",     "n-right",
    "m-left", "m-down", "m-up", "m-right", "win",   "lose",   "retry",  "animation"};

// Every "sprites/..." or "characters/..." text in the song records, with the record naming it.
void CollectPaths(const nlohmann::json& node, const std::string& record,
                  std::vector<std::pair<std::string, std::string>>& out) {
  if (node.is_string()) {
    const auto& text = node.get_ref<const std::string&>();
    // rfind with position 0 matches at the start of the text alone, so a path such as
    // "x/sprites/a" is not collected.
    if (text.rfind("sprites/", 0) == 0 || text.rfind("characters/", 0) == 0) {
      out.emplace_back(text, record);
    }
  } else if (node.is_structured()) {
    // Covers arrays and objects. Iterating an object yields its values, so key names are not
    // collected. Numbers, flags and null match neither branch, which ends the recursion.
    for (const auto& child : node) CollectPaths(child, record, out);
  }
}

std::vector<std::pair<std::string, std::string>> RecordPaths() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const char* folder : {"InUISongData", "InGameSongData", "InGameSongDataMixChar"}) {
    // directory_iterator throws on a folder that does not exist, so an absent record folder is
    // passed over here.
    if (!fs::is_directory(kSource / folder)) continue;
    for (const auto& entry : fs::directory_iterator(kSource / folder)) {
      std::ifstream in(entry.path());
      // parse throws on malformed JSON, which fails the calling test instead of leaving a record
      // out unnoticed.
      CollectPaths(nlohmann::json::parse(in), entry.path().filename().string(), out);
    }
  }
  return out;
}

// GoogleTest makes a new fixture object for each test, so neither captured log lines nor the asset
// database carry over from one test to the next.
class ContentArt : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.SetEcho(false);
    log_.StartCapture();
  }
  // Takes a path relative to the content root. The same text is passed on as the skeleton's name
  // next to the full file path.
  std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& path) {
    return engine::SkeletonData::FromFile(kContent / path, path, log_);
  }
  // Joins all the lines Captured() returns, not just those of the latest load, so inside a loop
  // the text may include lines from earlier files.
  std::string Errors() const {
    std::string text;
    for (const auto& line : log_.Captured()) text += line.text + "\n";
    return text;
  }

  // Must stay declared before assets_: members are built in declaration order, and assets_ is
  // given log_ when it is built.
  engine::Logger log_;
  engine::AssetDatabase assets_{log_, kContent};
};

struct SkeletonCase {
  const char* path;
  std::vector<std::string> skins;
  // Whether at least one slot must be marked as a separator; false means that no slot may be.
  bool separated;
};

TEST_F(ContentArt, CharactersLoadWithEveryAnimationAndTheirSkins) {
  const std::vector<SkeletonCase> cases{
      {"characters/boy_SkeletonData.skeleton.json",
       {"default", "street", "neon", "retro", "royal", "space"},
       false},
      {"characters/girl.skeleton.json", {"default", "sunset", "mint", "starlight"}, true},
      {"characters/rival.skeleton.json", {"default", "rival_a", "rival_b", "rival_c"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto data = Skeleton(c.path);
    ASSERT_NE(data, nullptr) << Errors();
    for (const auto& name : kAnimations) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    for (const auto& skin : c.skins) EXPECT_NE(data->FindSkin(skin), nullptr) << skin;
    bool separator = false;
    // Gathers over all slots, so one marked slot is enough. The comparison below works both ways:
    // the girl must have such a slot, the boy and the rival must not.
    for (const auto& slot : data->Slots()) separator |= slot.separator;
    EXPECT_EQ(separator, c.separated);
    for (const char* bone : {"hips", "torso", "head", "armFront", "legFront"}) {
      // FindBone returns an index, and 0 is a valid one, so a found bone is tested with >= 0.
      EXPECT_GE(data->FindBone(bone), 0) << bone;
    }
  }
}

TEST_F(ContentArt, PlayerAssetNamesItsDownMissTheWayTheMatchAsksForIt) {
  auto boy = Skeleton("characters/boy_SkeletonData.skeleton.json");
  ASSERT_NE(boy, nullptr) << Errors();
  // This name is needed in addition to "m-down" from kAnimations, which the boy must also have.
  // Renaming either animation in the asset breaks a test.
  EXPECT_NE(boy->FindAnimation("m-dow"), nullptr);
}

TEST_F(ContentArt, EveryGeneratedSkeletonLoadsWithEveryAnimation) {
  int opponents = 0;
  for (const auto& entry : fs::directory_iterator(kContent / "characters")) {
    const std::string path = "characters/" + entry.path().filename().string();
    SCOPED_TRACE(path);
    auto data = Skeleton(path);
    ASSERT_NE(data, nullptr) << Errors();
    for (const auto& name : kAnimations) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    // One-shots are short and punchy; the idle loop is about a second.
    for (const auto& anim : data->Animations()) {
      EXPECT_GT(anim.duration, 0.0f) << anim.name;
      EXPECT_LE(anim.duration, 1.25f) << anim.name;
    }
    // Each stem() removes one extension: rival.skeleton.json becomes rival.skeleton, then rival.
    const std::string stem = entry.path().stem().stem().string();
    // Any skeleton other than these two counts as an opponent, so a new non-opponent character has
    // to be excluded here too.
    if (stem != "boy_SkeletonData" && stem != "girl") ++opponents;
  }
  EXPECT_GE(opponents, 6);
}

TEST_F(ContentArt, EveryPathTheSongRecordsNameExistsAndLoads) {
  const auto paths = RecordPaths();
  // Without this check, finding no records would let the loop below pass without testing anything.
  ASSERT_FALSE(paths.empty()) << "no song records under " << kSource;
  std::set<std::string> seen;
  for (const auto& [path, record] : paths) {
    // Records may share art, so each path is loaded once. The trace names the first record met,
    // and directory order is unspecified, so that name can differ between machines.
    if (!seen.insert(path).second) continue;
    SCOPED_TRACE(record + " names " + path);
    ASSERT_TRUE(fs::exists(kContent / path));
    // CollectPaths takes two prefixes only, so whatever is not a character is a sprite.
    if (path.rfind("characters/", 0) == 0) {
      EXPECT_NE(Skeleton(path), nullptr) << Errors();
    } else {
      EXPECT_NE(assets_.LoadSprite(path), nullptr) << Errors();
    }
  }
}

TEST_F(ContentArt, MixedSongOpponentsCarryEverySkinTheyTakeTurnsIn) {
  if (!fs::is_directory(kSource / "InGameSongDataMixChar")) GTEST_SKIP() << "no mixed songs yet";
  for (const auto& entry : fs::directory_iterator(kSource / "InGameSongDataMixChar")) {
    std::ifstream in(entry.path());
    const auto record = nlohmann::json::parse(in);
    const auto anim = record.at("opponentAnim").get<std::string>();
    SCOPED_TRACE(entry.path().filename().string() + ": " + anim);
    auto data = Skeleton(anim);
    ASSERT_NE(data, nullptr) << Errors();
    // The entries of charOrder are skin names within the single opponentAnim skeleton, not
    // separate skeleton files.
    for (const auto& skin : record.at("charOrder")) {
      EXPECT_NE(data->FindSkin(skin.get<std::string>()), nullptr) << skin;
    }
  }
}

TEST_F(ContentArt, ArrowSkinsHaveEveryLaneSprite) {
  std::ifstream in(kContent / "art" / "manifest.json");
  const auto manifest = nlohmann::json::parse(in);
  const auto& skins = manifest.at("arrowSkins");
  EXPECT_GE(skins.size(), 4u);
  for (const auto& skin : skins) {
    // Five pieces in four lanes make 20 sprites per skin, with names such as
    // sprites/arrows/default/note_0.sprite.json.
    for (const char* piece : {"button", "note", "note_opponent", "hold", "hold_end"}) {
      for (int lane = 0; lane < 4; ++lane) {
        const std::string path = "sprites/arrows/" + skin.get<std::string>() + "/" + piece + "_" +
                                 std::to_string(lane) + ".sprite.json";
        auto sprite = assets_.LoadSprite(path);
        ASSERT_NE(sprite, nullptr) << Errors();
        EXPECT_FALSE(sprite->shapes.empty()) << path;
      }
    }
  }
}

// The lane's arrow must point the lane's way: its tip is the point furthest along the lane.
TEST_F(ContentArt, NoteArrowsPointTheirLanesWay) {
  // Indexed by lane: lane 0 points to smaller x, lane 1 to smaller y, lane 2 to larger y and lane
  // 3 to larger x. The vectors have length 1, so the products below are plain distances.
  const engine::Vec2 directions[4] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
  for (int lane = 0; lane < 4; ++lane) {
    auto sprite =
        assets_.LoadSprite("sprites/arrows/default/note_" + std::to_string(lane) + ".sprite.json");
    ASSERT_NE(sprite, nullptr) << Errors();
    const engine::VectorShape* arrow = nullptr;
    for (const auto& s : sprite->shapes) {
      // Keeps the first polygon in the sprite; other kinds of shape and later polygons play no
      // part in the measurement.
      if (s.kind == engine::VectorShape::Kind::Polygon && !arrow) arrow = &s;
    }
    ASSERT_NE(arrow, nullptr);
    const engine::Vec2 centre = sprite->nativeSize * 0.5f;
    // Lower than any real distance, so the first point always replaces it.
    float tip = -1e9f;
    engine::Vec2 tipPoint{};
    for (const auto& p : arrow->points) {
      const engine::Vec2 d = p - centre;
      // The dot product gives the distance from the centre in the lane's direction. A point 40 to
      // the left has d = (-40, 0): 40 for lane 0, but -40 for lane 3.
      const float along = d.x * directions[lane].x + d.y * directions[lane].y;
      if (along > tip) tip = along, tipPoint = d;
    }
    // The distance sideways from the lane's axis, with a sign: for lane 0 it comes to d.y, for
    // lane 1 to -d.x. It must be within 1 of zero, so the tip sits on the centre line.
    const float across = tipPoint.x * directions[lane].y - tipPoint.y * directions[lane].x;
    // In a sprite 100 wide the tip must lie more than 30 from the centre, where the edge is at 50.
    EXPECT_GT(tip, sprite->nativeSize.x * 0.3f) << "lane " << lane;
    EXPECT_NEAR(across, 0.0f, 1.0f) << "lane " << lane;
  }
}

TEST_F(ContentArt, FixedInterfaceArtLoads) {
  std::vector<std::string> paths{
      "sprites/app_icon.sprite.json",     "sprites/ui/coin.sprite.json",
      "sprites/ui/panel.sprite.json",     "sprites/ui/button.sprite.json",
      "sprites/ui/slider_bg.sprite.json", "sprites/ui/slider_fill.sprite.json"};
  for (const char* word : {"sick", "good", "bad", "shit"}) {
    paths.push_back(std::string("sprites/ratings/") + word + ".sprite.json");
  }
  for (const char* kind : {"coin", "skinboy", "skingirl", "skinarrow"}) {
    paths.push_back(std::string("sprites/ui/prize_") + kind + ".sprite.json");
  }
  for (const char* face : {"boy", "boy_street", "girl", "girl_mint", "rival_a"}) {
    for (const char* folder : {"portraits", "icons"}) {
      paths.push_back(std::string("sprites/") + folder + "/" + face + ".sprite.json");
      paths.push_back(std::string("sprites/") + folder + "/" + face + "_hurt.sprite.json");
    }
  }
  for (const auto& path : paths) EXPECT_NE(assets_.LoadSprite(path), nullptr) << Errors();
  // The PNG icon is measured from its file by SpriteReader and does not go through the asset
  // database like the sprites above.
  auto icon = engine::SpriteReader::ImageSize(kContent / "app_icon.png");
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->x, 256);
  EXPECT_EQ(icon->y, 256);
}

TEST_F(ContentArt, StageBackgroundsFillTheCanvas) {
  // Each file in this folder is loaded as a sprite, so a file of another kind put there fails the
  // test.
  for (const auto& entry : fs::directory_iterator(kContent / "sprites" / "backgrounds")) {
    auto sprite = assets_.LoadSprite("sprites/backgrounds/" + entry.path().filename().string());
    ASSERT_NE(sprite, nullptr) << Errors();
    EXPECT_EQ(sprite->nativeSize.x, 1920);
    EXPECT_EQ(sprite->nativeSize.y, 1080);
  }
}

TEST_F(ContentArt, MenuBackdropsKeepTheirShapesInsideThePicture) {
  // A picture's texture is as large as its shapes reach: what runs past the screen costs memory.
  constexpr float kInk = 40.0f;  // outlines, confetti and the banner strip may spill this far
  for (const char* name : {"home_bg", "list_bg"}) {
    SCOPED_TRACE(name);
    auto sprite = assets_.LoadSprite(std::string("sprites/menu/") + name + ".sprite.json");
    ASSERT_NE(sprite, nullptr) << Errors();
    const auto inside = [&](engine::Vec2 p) {
      return p.x >= -kInk && p.y >= -kInk && p.x <= sprite->nativeSize.x + kInk &&
             p.y <= sprite->nativeSize.y + kInk;
    };
    for (const engine::VectorShape& shape : sprite->shapes) {
      // A box lies inside a rectangle when its two opposite corners do, so testing min and max
      // covers all of it. With a picture 1920 wide, x may run from -40 to 1960.
      EXPECT_TRUE(inside(shape.min) && inside(shape.max));
      for (const engine::Vec2 p : shape.points) EXPECT_TRUE(inside(p)) << p.x << ", " << p.y;
    }
  }
}

}  // namespace
