// Sprites: image files with their native size, vector descriptions, and faults by key path.
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <vector>

#include "TempContent.h"
#include "assets/AssetDatabase.h"
#include "assets/SpriteReader.h"
#include "core/Logger.h"

using engine::AssetDatabase;
using engine::LogLevel;
using engine::Sprite;
using engine::VectorShape;

// Pairs a captured log with a database over a temporary folder. Both are declared before db, whose
// initializer uses them.
class SpriteLoadTest : public ::testing::Test {
 protected:
  SpriteLoadTest() {
    log.SetEcho(false);
    log.StartCapture();
  }
  // Writes a w by h image of four 8-bit channels, each byte 200, with rows w * 4 bytes apart. The
  // empty write first creates the parent folders, which the PNG writer does not do itself; the
  // image then replaces that empty file.
  void WritePng(const std::string& relative, int w, int h) {
    content.Write(relative, "");
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h * 4), 200);
    ASSERT_NE(stbi_write_png((content.Root() / relative).c_str(), w, h, 4, pixels.data(), w * 4),
              0);
  }
  TempContent content;
  engine::Logger log;
  AssetDatabase db{log, content.Root()};
};

TEST_F(SpriteLoadTest, ImageFileGivesItsPixelSizeAsNativeSize) {
  // The sides differ, so a swapped width and height would show.
  WritePng("Sprites/Icon.png", 37, 21);
  auto sprite = db.LoadSprite("Sprites/Icon");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->source, Sprite::Source::ImageFile);
  EXPECT_EQ(sprite->imagePath, "Sprites/Icon.png");
  EXPECT_EQ(sprite->nativeSize, (engine::Vec2{37, 21}));
}

TEST_F(SpriteLoadTest, DescriptionOfAnImageKeepsItsPivotAndReadsTheImageSize) {
  WritePng("Art/Boy.png", 64, 128);
  // The image path inside a description starts at the content folder, not at the description's own
  // folder: "Art/Boy.png" is found from "Sprites/Boy.json".
  content.Write("Sprites/Boy.json", R"({"image": "Art/Boy.png", "pivot": [0.5, 0]})");
  auto sprite = db.LoadSprite("Sprites/Boy");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->nativeSize, (engine::Vec2{64, 128}));
  EXPECT_EQ(sprite->pivot, (engine::Vec2{0.5f, 0.0f}));
  // A path named inside a description is held to the same check as one passed to the database, and
  // its refusal makes the whole sprite fail.
  content.Write("Sprites/Bad.json", R"({"image": "../Boy.png"})");
  EXPECT_EQ(db.LoadSprite("Sprites/Bad"), nullptr);
  EXPECT_EQ(log.CountCapturedContaining(LogLevel::Error, "Refused asset path \"../Boy.png\""), 1);
}

TEST_F(SpriteLoadTest, VectorDescriptionReadsEveryShapeKind) {
  content.Write("Sprites/Arrow.json", R"({
    "size": [160, 160],
    "shapes": [
      {"kind": "roundedRectangle", "min": [0, 0], "max": [160, 160], "radius": 24,
       "fill": "#20202080"},
      {"kind": "circle", "min": [40, 40], "max": [120, 120], "fill": "#ff0000"},
      {"kind": "polygon", "points": [[0, 0], [10, 0], [5, 9]], "outline": "#000000",
       "outlineWidth": 3},
      {"kind": "arrow", "min": [20, 20], "max": [140, 140], "rotation": 90},
      {"kind": "rectangle", "min": [1, 2], "max": [3, 4]}
    ]})");
  auto sprite = db.LoadSprite("Sprites/Arrow");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->source, Sprite::Source::Vector);
  EXPECT_EQ(sprite->nativeSize, (engine::Vec2{160, 160}));
  ASSERT_EQ(sprite->shapes.size(), 5u);
  EXPECT_EQ(sprite->shapes[0].kind, VectorShape::Kind::RoundedRectangle);
  EXPECT_EQ(sprite->shapes[0].cornerRadius, 24.0f);
  // The last two digits of "#20202080" are the alpha: hexadecimal 80 is 128, so 128 / 255, about
  // 0.502.
  EXPECT_NEAR(sprite->shapes[0].fill.a, 128.0f / 255.0f, 1e-6);
  // Six digits give no alpha, which then reads as fully opaque.
  EXPECT_EQ(sprite->shapes[1].fill, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(sprite->shapes[2].points.size(), 3u);
  EXPECT_EQ(sprite->shapes[2].outlineWidth, 3.0f);
  EXPECT_EQ(sprite->shapes[3].rotation, 90.0f);
  EXPECT_EQ(sprite->shapes[4].max, (engine::Vec2{3, 4}));
}

TEST(SpriteReader, FaultsNameTheirKeyPath) {
  struct Case {
    const char* json;
    const char* where;
  };
  // Each description has one fault, paired with the key it must be reported under: no size, a
  // second rectangle whose max x of 1 lies below its min x of 5, an unknown kind, a polygon of two
  // points, a colour given by name, and zero pixels per unit. Array positions count from zero, so
  // the second shape is "shapes[1]".
  const Case cases[] = {
      {R"({"shapes": []})", "size"},
      {R"({"size": [8, 8], "shapes": [{"kind": "rectangle", "min": [0, 0], "max": [4, 4]},
                                      {"kind": "rectangle", "min": [5, 5], "max": [1, 9]}]})",
       "shapes[1]"},
      {R"({"size": [8, 8], "shapes": [{"kind": "star"}]})", "shapes[0].kind"},
      {R"({"size": [8, 8], "shapes": [{"kind": "polygon", "points": [[0, 0], [1, 1]]}]})",
       "shapes[0].points"},
      {R"({"size": [8, 8], "shapes": [{"kind": "circle", "min": [0, 0], "max": [4, 4],
                                      "fill": "red"}]})",
       "shapes[0].fill"},
      {R"({"size": [8, 8], "pixelsPerUnit": 0, "shapes": []})", "pixelsPerUnit"},
  };
  for (const auto& c : cases) {
    std::string error;
    auto sprite = engine::SpriteReader::FromJson(
        nlohmann::json::parse(c.json), "S", [](const std::string&) { return std::nullopt; }, error);
    EXPECT_FALSE(sprite.has_value()) << c.json;
    // Searching backwards from position 0 can only match at the start, so the message must begin
    // with the key path and not merely contain it.
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
  }
}

TEST(SpriteReader, ColoursAreHexWithOptionalAlpha) {
  EXPECT_EQ(engine::SpriteReader::ParseColor("#ffffff"), engine::Color::White());
  EXPECT_EQ(engine::SpriteReader::ParseColor("#00000000"), engine::Color::Clear());
  // In turn: no leading '#', the three-digit short form, digits that are not hexadecimal, and five
  // digits. Only six or eight digits are expected to parse.
  for (const char* bad : {"ffffff", "#fff", "#gg0000", "#12345"}) {
    EXPECT_EQ(engine::SpriteReader::ParseColor(bad), std::nullopt) << bad;
  }
}
