/*
 * Draws small lists into an offscreen canvas through SdlRenderer and reads the pixels back. The
 * first tests look at chosen points whose colour follows from the geometry. The later ones draw
 * the same list twice, once with the renderer's shortcuts switched off as the reference, and count
 * the pixels that differ by more than a tolerance. Draw lists use canvas units with y up while
 * PixelAt takes output pixels with y down, so tests convert between the two.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "camera/Camera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "sdl_video/OffscreenCanvas.h"
#include "sdl_video/SdlRenderer.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Vec2;

// Pixels are packed as red, green, blue, alpha from the highest byte to the lowest, the layout in
// which PixelAt results are compared.
constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kYellow = 0xFFFF00FF;

std::array<Vec2, 4> Box(Vec2 min, Vec2 max) {
  // The order is bottom-left, bottom-right, top-right, top-left with y up. Tests that mirror or
  // turn a box do so by reordering these four, so they depend on it.
  return {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}};
}

// A box of `size` about `centre`, turned by `degrees` anticlockwise, as widgets report corners.
std::array<Vec2, 4> TurnedBox(Vec2 centre, float size, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  auto turn = [&](Vec2 p) {
    // A box of 200 about (1000, 540) turned by 90 degrees moves its first corner from (900, 440)
    // to (1100, 440). The order of the corners stays, which is how a turn can be told from an
    // unturned box.
    return Vec2{centre.x + p.x * std::cos(r) - p.y * std::sin(r),
                centre.y + p.x * std::sin(r) + p.y * std::cos(r)};
  };
  const float h = size / 2;
  return {turn({-h, -h}), turn({h, -h}), turn({h, h}), turn({-h, h})};
}

std::shared_ptr<engine::Sprite> VectorArrow() {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->source = engine::Sprite::Source::Vector;
  sprite->nativeSize = {100, 100};
  engine::VectorShape arrow;
  arrow.kind = engine::VectorShape::Kind::Arrow;
  arrow.max = {100, 100};
  arrow.fill = {0, 0, 1, 1};
  sprite->shapes.push_back(arrow);
  return sprite;
}

// A content folder of its own: one green image and the game's font.
class RendererFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.Log().SetEcho(false);
    // Capture has to start before anything is drawn, since tests later count the captured errors.
    engine.Log().StartCapture();
    // The test's name is part of the path so that different tests running at once do not delete
    // each other's folder in TearDown.
    root = std::filesystem::temp_directory_path() /
           ("singback-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "fonts");
    std::filesystem::copy_file(std::filesystem::path(SINGBACK_CONTENT_DIR) / "fonts/DejaVuSans.ttf",
                               root / "fonts/DejaVuSans.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    // The vector starts as zeros, so only green and alpha need setting to get opaque green.
    std::vector<unsigned char> green(8 * 8 * 4);
    for (std::size_t i = 0; i < green.size(); i += 4) {
      green[i + 1] = 255;
      green[i + 3] = 255;
    }
    // The last argument is the row stride, 8 pixels of 4 bytes. A fatal failure here keeps the
    // test body from running without its image.
    ASSERT_NE(stbi_write_png((root / "green.png").c_str(), 8, 8, 4, green.data(), 32), 0);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  void Render(const DrawList& list, int width = 1920, int height = 1080,
              const engine::WorldView& world = engine::WorldView()) {
    // Each call makes a new canvas and a new renderer, so nothing cached carries over between
    // calls. The renderer ends with the call, while the canvas stays for reading.
    canvas = engine::OffscreenCanvas::Create(engine.Log(), width, height);
    ASSERT_NE(canvas, nullptr);
    engine::SdlRenderer renderer(canvas->Renderer(), engine.Log(), root);
    renderer.Draw(list, world);
  }
  // The pixel at a canvas point (scale 1: y flips).
  std::uint32_t At(float x, float y) const {
    // Only fits the default 1920 x 1080 output; tests with another size call PixelAt themselves.
    // Canvas y 20 is row 1060, and y must be above 0, because 0 would give row 1080, one past the
    // last.
    return canvas->PixelAt(static_cast<int>(x), static_cast<int>(1080 - y));
  }

  // The canvas is created with the engine's log and is declared after the engine, so it is
  // destroyed first.
  engine::Engine engine;
  std::filesystem::path root;
  std::unique_ptr<engine::OffscreenCanvas> canvas;
};

TEST_F(RendererFixture, DrawsAKnownListWherePixelsMustBe) {
  DrawList list;
  engine::QuadItem red;
  red.corners = Box({100, 100}, {300, 200});
  red.color = {1, 0, 0, 1};
  list.Add(red);

  engine::QuadItem arrow;  // points right in its sprite, turned a quarter: points up
  arrow.corners = TurnedBox({1000, 540}, 200, 90);
  // The corners are already turned; this states the same angle a second time and must agree with
  // them.
  arrow.rotation = 90;
  arrow.sprite = VectorArrow();
  list.Add(arrow);

  engine::QuadItem half;
  half.corners = Box({1400, 100}, {1600, 300});
  auto image = std::make_shared<engine::Sprite>();
  image->imagePath = "green.png";
  image->nativeSize = {8, 8};
  half.sprite = image;
  half.fillAmount = 0.5f;
  list.Add(half);

  engine::MeshItem mesh;
  mesh.positions = {{0, 0}, {100, 0}, {0, 100}};
  mesh.indices = {0, 1, 2};
  mesh.color = {1, 1, 0, 1};
  list.Add(mesh);

  Render(list);
  // The rectangle fills its box and nothing beside it.
  EXPECT_EQ(At(200, 150), kRed);
  // Points a few pixels inside and outside the edges catch a box that is shifted or of the wrong
  // size, which its middle alone would not show.
  EXPECT_EQ(At(102, 102), kRed);
  EXPECT_EQ(At(95, 150), kBlack);
  EXPECT_EQ(At(200, 205), kBlack);
  // The arrow's tip is above its centre, not to the right; the shaft runs down to its end.
  EXPECT_EQ(At(1000, 630), kBlue);
  // The turned arrow spans y from 440 to 640, so this is 15 above the shaft's end and the point
  // checked before it is 10 below the tip. Unturned, the tip would be near (1090, 540), which must
  // be black.
  EXPECT_EQ(At(1000, 455), kBlue);
  EXPECT_EQ(At(1090, 540), kBlack);
  EXPECT_EQ(At(1060, 470), kBlack);  // beside the shaft
  // Half of the image shows, from the left.
  EXPECT_EQ(At(1450, 200), kGreen);
  // The box is 200 wide from x 1400, so a fill of 0.5 ends at 1500; the points 5 to either side
  // pin that edge down.
  EXPECT_EQ(At(1495, 200), kGreen);
  EXPECT_EQ(At(1505, 200), kBlack);
  EXPECT_EQ(At(1550, 200), kBlack);
  // The mesh's triangle, not its bounding square.
  EXPECT_EQ(At(20, 20), kYellow);
  // The slanted side is the line x + y = 100: 20 + 20 lies inside it and 80 + 80 outside.
  EXPECT_EQ(At(80, 80), kBlack);
}

TEST_F(RendererFixture, TextIsCentredInItsBoxInItsColour) {
  DrawList list;
  engine::TextItem text;
  text.corners = Box({100, 600}, {700, 800});
  text.text = "HI";
  text.fontSize = 100;
  text.color = {0, 1, 0, 1};
  text.alignment = engine::TextAlignment::MiddleCenter;
  list.Add(text);
  Render(list);

  int count = 0;
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int y = 0; y < 1080; y += 1) {
    for (int x = 0; x < 1920; x += 1) {
      const std::uint32_t p = canvas->PixelAt(x, y);
      // Looks at the green channel alone and skips the faint pixels that smoothing leaves at the
      // edges of letters, so the bounds follow the solid strokes.
      if (((p >> 16) & 0xFF) < 200) continue;
      // The mask picks out red and blue, which must both be 0.
      EXPECT_EQ(p & 0xFF00FF00u, 0u) << "only green shows, at " << x << "," << y;
      ++count;
      minX = std::min(minX, float(x)), maxX = std::max(maxX, float(x));
      minY = std::min(minY, float(y)), maxY = std::max(maxY, float(y));
    }
  }
  EXPECT_GT(count, 1000);
  // The box runs from 100 to 700, so its middle is 400. The margin of 12 allows for the uneven
  // space that glyphs carry at their sides.
  EXPECT_NEAR((minX + maxX) / 2, 400, 12);
  // The rows here count down from the top, so the box's middle at canvas y 700 is row 380.
  EXPECT_NEAR((minY + maxY) / 2, 1080 - 700, 12);
  EXPECT_GT(maxY - minY, 60);  // cap height of a 100 px font
  EXPECT_LT(maxY - minY, 100);
  EXPECT_FALSE(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "font"));
}

TEST_F(RendererFixture, TheCanvasIsLetterboxedIntoAnyOutput) {
  DrawList list;
  engine::QuadItem all;
  all.corners = Box({-500, -500}, {2500, 1600});  // spills past the canvas on every side
  all.color = {1, 0, 0, 1};
  list.Add(all);
  // The canvas takes rows 218.75 to 781.25 of this square. Rows 225, 212 and 790 lie just inside,
  // above and below it, and the quad would paint over both bars if drawing were not clipped to the
  // canvas.
  Render(list, 1000, 1000);
  EXPECT_EQ(canvas->PixelAt(500, 500), kRed);
  EXPECT_EQ(canvas->PixelAt(500, 225), kRed);
  EXPECT_EQ(canvas->PixelAt(500, 212), kBlack);  // the bar above
  EXPECT_EQ(canvas->PixelAt(500, 790), kBlack);  // the bar below
}

TEST_F(RendererFixture, WorldItemsGoThroughTheCamera) {
  engine::GameObject& cameraObject = engine.CreateObject("Camera");
  cameraObject.SetPosition({2, 1, 0});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  engine.Step(1.0f / 60.0f);
  DrawList list;
  list.SetSpace(engine::DrawSpace::World);
  engine::QuadItem quad;  // a world unit is 108 canvas pixels at the default size of 5
  quad.corners = Box({1.5f, 0.5f}, {2.5f, 1.5f});
  quad.color = {1, 0, 0, 1};
  list.Add(quad);
  Render(list, 1920, 1080, engine::WorldView(camera));
  // The quad is centred on the camera, so it lands in the middle of the canvas and reaches 0.5 x
  // 108 = 54 pixels each way: 50 is inside, 60 outside.
  EXPECT_EQ(At(960, 540), kRed);
  EXPECT_EQ(At(960 + 50, 540 + 50), kRed);
  EXPECT_EQ(At(960 + 60, 540), kBlack);
}

TEST_F(RendererFixture, AMissingImageIsLoggedOnceAndDrawsNothing) {
  DrawList list;
  engine::QuadItem quad;
  quad.corners = Box({0, 0}, {100, 100});
  auto image = std::make_shared<engine::Sprite>();
  image->imagePath = "absent.png";
  quad.sprite = image;
  list.Add(quad);
  // The same quad a second time in one list, to show that the failed load is remembered and not
  // logged again.
  list.Add(quad);
  Render(list);
  EXPECT_EQ(At(50, 50), kBlack);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "absent.png"), 1);
}

// The largest difference of the colour channels of two pixels.
int Difference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  // Starts at 8 to leave out the alpha byte. The channels become int before the subtraction, since
  // unsigned values would wrap when b is the larger.
  for (int shift = 8; shift < 32; shift += 8) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

// An arrow over a translucent disc over a half-opaque panel: which way it points shows turns and
// mirrors, the disc and the panel show how translucent shapes pile up.
std::shared_ptr<engine::Sprite> LayeredSprite() {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->source = engine::Sprite::Source::Vector;
  sprite->nativeSize = {200, 100};
  engine::VectorShape panel;
  panel.kind = engine::VectorShape::Kind::RoundedRectangle;
  panel.max = {200, 100};
  panel.cornerRadius = 20;
  panel.fill = {0.2f, 0.4f, 0.9f, 0.5f};
  panel.outline = {0.05f, 0.05f, 0.1f, 1};
  panel.outlineWidth = 6;
  engine::VectorShape disc;
  disc.kind = engine::VectorShape::Kind::Circle;
  disc.min = {20, 10};
  disc.max = {100, 90};
  disc.fill = {1, 0.8f, 0.2f, 0.6f};
  engine::VectorShape arrow;
  arrow.kind = engine::VectorShape::Kind::Arrow;
  arrow.min = {110, 20};
  arrow.max = {190, 80};
  arrow.rotation = 30;
  arrow.fill = {0.9f, 0.1f, 0.3f, 1};
  // The order matters: later shapes lie over earlier ones, and the translucent disc would blend
  // differently under the panel.
  sprite->shapes = {panel, disc, arrow};
  return sprite;
}

TEST_F(RendererFixture, SpritePicturesMatchTheSpritesDrawnFromTheirShapes) {
  struct Case {
    const char* name;
    std::array<Vec2, 4> corners;
    Color color;
    float fillAmount = 1.0f;
    engine::FillMethod fillMethod = engine::FillMethod::Horizontal;
    std::size_t pictures = 1;  // turned at other angles, a sprite is drawn from its shapes
  };
  const auto box = Box({700, 400}, {1100, 600});
  // Swaps left and right in each pair, so the sprite's bottom-left corner sits where its
  // bottom-right was.
  const std::array<Vec2, 4> mirrored{box[1], box[0], box[3], box[2]};
  const std::array<Vec2, 4> upsideDown{box[3], box[2], box[1], box[0]};
  // The sprite's bottom-left corner goes to the lower right, so its bottom edge runs up the right
  // side: a quarter turn anticlockwise. The 400 x 200 box becomes 200 x 400 about the same centre.
  const std::array<Vec2, 4> quarter = {Vec2{1000, 300}, Vec2{1000, 700}, Vec2{800, 700},
                                       Vec2{800, 300}};
  const std::array<Vec2, 4> threeQuarters = {Vec2{800, 700}, Vec2{800, 300}, Vec2{1000, 300},
                                             Vec2{1000, 700}};
  std::array<Vec2, 4> turned{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 d = box[i] - Vec2{900, 500};
    // 0.866 and 0.5 are the cosine and sine of 30 degrees.
    turned[i] = {900 + d.x * 0.866f - d.y * 0.5f, 500 + d.x * 0.5f + d.y * 0.866f};
  }
  const Case cases[] = {
      {"upright", box, {1, 1, 1, 1}},
      {"mirrored", mirrored, {1, 1, 1, 1}},
      {"upside down", upsideDown, {1, 1, 1, 1}},
      {"quarter turn", quarter, {1, 1, 1, 1}},
      {"three quarter turns", threeQuarters, {1, 1, 1, 1}},
      {"tinted and faded", box, {0.5f, 1, 0.7f, 0.6f}},
      {"filled from the left", box, {1, 1, 1, 1}, 0.35f, engine::FillMethod::Horizontal},
      {"filled from the bottom, mirrored",
       mirrored,
       {1, 1, 1, 1},
       0.6f,
       engine::FillMethod::Vertical},
      {"filled turned", quarter, {1, 1, 1, 1}, 0.7f, engine::FillMethod::Vertical},
      {"turned by thirty degrees",
       turned,
       {1, 1, 1, 0.8f},
       1.0f,
       engine::FillMethod::Horizontal,
       0},
  };
  const auto sprite = LayeredSprite();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    engine::QuadItem backdrop;  // something to blend over
    backdrop.corners = Box({600, 250}, {1200, 750});
    backdrop.color = {0.3f, 0.6f, 0.3f, 1};
    list.Add(backdrop);
    engine::QuadItem quad;
    quad.corners = c.corners;
    quad.sprite = sprite;
    quad.color = c.color;
    quad.fillAmount = c.fillAmount;
    quad.fillMethod = c.fillMethod;
    list.Add(quad);

    auto shapes = engine::OffscreenCanvas::Create(engine.Log());
    engine::SdlRenderer direct(shapes->Renderer(), engine.Log(), root);
    // Makes this renderer draw the sprite from its shapes, the result the pictures are measured
    // against.
    direct.SetShortcuts(false);
    direct.Draw(list, engine::WorldView());
    auto pictures = engine::OffscreenCanvas::Create(engine.Log());
    // A new renderer for each case, so the count of pictures starts from none.
    engine::SdlRenderer pictured(pictures->Renderer(), engine.Log(), root);
    pictured.Draw(list, engine::WorldView());
    // Drawn twice because the picture is made on the second draw; after one draw the shapes would
    // be compared with themselves.
    pictured.Draw(list, engine::WorldView());
    EXPECT_EQ(pictured.SpritePictures().Size(), c.pictures);

    int off = 0;
    int shown = 0;
    for (int y = 300; y < 800; ++y) {
      for (int x = 600; x < 1200; ++x) {
        const std::uint32_t a = pictures->PixelAt(x, y);
        const std::uint32_t b = shapes->PixelAt(x, y);
        if (b != 0x4D994DFF) ++shown;  // not the bare backdrop
        if (Difference(a, b) > 12) ++off;
      }
    }
    EXPECT_GT(shown, 5000);
    // Only edges may move, by a pixel where the picture sits on whole pixels.
    EXPECT_LT(off, 300) << "pixels that differ";
  }
}

// Under a backdrop that paints the whole canvas only the letterbox bars are cleared: whatever the
// output held before (a window's last frame, anything) must not show through anywhere else.
TEST_F(RendererFixture, WhatTheBackdropDoesNotPaintIsClearedToBlack) {
  // The sprite is 192 x 108 and is stretched about ten times over the canvas, so a corner radius
  // of 30 leaves gaps of some 300 pixels that have to be cleared although the sprite's box covers
  // everything.
  const auto panel = [](float cornerRadius) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->source = engine::Sprite::Source::Vector;
    sprite->nativeSize = {192, 108};
    engine::VectorShape shape;
    shape.kind = engine::VectorShape::Kind::RoundedRectangle;
    shape.max = {192, 108};
    shape.cornerRadius = cornerRadius;
    shape.fill = {0.3f, 0.6f, 0.3f, 1};
    sprite->shapes.push_back(shape);
    return sprite;
  };
  struct Case {
    const char* name;
    std::shared_ptr<engine::Sprite> sprite;
    std::array<Vec2, 4> corners;
    float alpha;
  };
  // Goes 10 past the canvas on each side, so that edge smoothing falls outside it.
  const auto whole = Box({-10, -10}, {1930, 1090});
  const Case cases[] = {
      {"an opaque colour over the canvas", nullptr, whole, 1.0f},
      {"an opaque picture over the canvas", panel(0), whole, 1.0f},
      {"a picture with round corners", panel(30), whole, 1.0f},
      {"a translucent colour", nullptr, whole, 0.5f},
      {"an opaque colour short of the edges", nullptr, Box({100, 100}, {1800, 1000}), 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    engine::QuadItem backdrop;
    backdrop.corners = c.corners;
    backdrop.sprite = c.sprite;
    backdrop.color = {1, 1, 1, c.alpha};
    list.Add(backdrop);
    // A tall output: bars above and below the canvas.
    auto shown = engine::OffscreenCanvas::Create(engine.Log(), 1920, 1200);
    engine::SdlRenderer renderer(shown->Renderer(), engine.Log(), root);
    for (int frame = 0; frame < 3; ++frame) {  // the picture is made on the second
      SDL_Surface& surface = shown->Surface();
      // Magenta stands in for an old frame. Left uncleared, it would differ from black by 255, and
      // under the half-translucent white by about 127, both far above the tolerance of 12.
      SDL_FillRect(&surface, nullptr, SDL_MapRGBA(surface.format, 255, 0, 255, 255));
      renderer.Draw(list, {});
    }
    auto clean = engine::OffscreenCanvas::Create(engine.Log(), 1920, 1200);
    engine::SdlRenderer reference(clean->Renderer(), engine.Log(), root);
    // The reference is drawn once, without shortcuts, on a canvas that was not filled with
    // magenta.
    reference.SetShortcuts(false);
    reference.Draw(list, {});
    int off = 0;
    for (int y = 0; y < 1200; ++y) {
      for (int x = 0; x < 1920; ++x) {
        if (Difference(shown->PixelAt(x, y), clean->PixelAt(x, y)) > 12) ++off;
      }
    }
    EXPECT_LT(off, 200) << "pixels that differ";  // a rounded corner's edge at most
    // The output has 120 rows more than the canvas, 60 above and 60 below, so row 20 is in a bar.
    EXPECT_EQ(shown->PixelAt(960, 20), kBlack);   // the bar above
  }
}

TEST_F(RendererFixture, MeshesFilledAsRunsMatchTheirTriangles) {
  DrawList list;
  engine::QuadItem backdrop;
  backdrop.corners = Box({0, 0}, {1920, 1080});
  backdrop.color = {0.3f, 0.6f, 0.3f, 1};
  list.Add(backdrop);
  engine::MeshItem disc;  // a fan, as ellipses come from the skeleton
  disc.positions.push_back({400, 500});
  // Runs to 24 inclusive, so the last rim point repeats the first and the triangle 0, 24, 25
  // closes the fan.
  for (int i = 0; i <= 24; ++i) {
    const float a = static_cast<float>(i) * 2.0f * 3.14159265f / 24.0f;
    disc.positions.push_back({400 + 150 * std::cos(a), 500 + 90 * std::sin(a)});
  }
  for (std::uint16_t i = 1; i <= 24; ++i)
    disc.indices.insert(disc.indices.end(), {0, i, static_cast<std::uint16_t>(i + 1)});
  disc.color = {0.9f, 0.5f, 0.2f, 1};
  list.Add(disc);
  engine::MeshItem shadow = disc;  // translucent, over the disc: blended once per pixel
  // Moves the copy so that part of it lies over the disc and part over the backdrop. A pixel
  // blended twice would keep 0.6 x 0.6 = 0.36 of what is below instead of 0.6.
  for (Vec2& p : shadow.positions) p = p + Vec2{60, -40};
  shadow.color = {0, 0, 0, 0.4f};
  list.Add(shadow);
  engine::MeshItem cup;  // concave: the rows of its arms cross it twice
  for (const auto& [min, max] : {std::pair<Vec2, Vec2>{{900, 200}, {1300, 300}},
                                 {{900, 300}, {1000, 700}},
                                 {{1200, 300}, {1300, 700}}}) {
    // Each rectangle adds four points, so its indices start at the number already there: the
    // second one uses 4, 5, 6 and 4, 6, 7. It must be read before the points are inserted.
    const auto first = static_cast<std::uint16_t>(cup.positions.size());
    cup.positions.insert(cup.positions.end(), {min, {max.x, min.y}, max, {min.x, max.y}});
    cup.indices.insert(
        cup.indices.end(),
        {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2), first,
         static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
  }
  cup.color = {0.2f, 0.3f, 0.9f, 0.7f};
  list.Add(cup);
  engine::MeshItem tilted;  // a turned rectangle, half off the canvas
  tilted.positions = {{1700, 900}, {2100, 1000}, {2000, 1300}, {1600, 1200}};
  tilted.indices = {0, 1, 2, 0, 2, 3};
  tilted.color = {1, 1, 0, 1};
  list.Add(tilted);

  auto triangles = engine::OffscreenCanvas::Create(engine.Log());
  engine::SdlRenderer reference(triangles->Renderer(), engine.Log(), root);
  reference.SetShortcuts(false);
  reference.Draw(list, engine::WorldView());
  // Render leaves the shortcuts on, so this is the drawing under test.
  Render(list);
  int off = 0;
  for (int y = 0; y < 1080; ++y) {
    for (int x = 0; x < 1920; ++x) {
      if (Difference(canvas->PixelAt(x, y), triangles->PixelAt(x, y)) > 4) ++off;
    }
  }
  EXPECT_LT(off, 200) << "pixels that differ";  // at most where SDL rounds an edge otherwise
  // The first point is in the disc, the second in the tilted rectangle. If neither mesh were
  // drawn, both would show the backdrop and be equal, and two such canvases would match.
  EXPECT_NE(At(400, 500), At(1900, 1000));      // and something was drawn
}

}  // namespace
