/*
 * Checks the mapping between output pixels, with y running down, and the 1920 x 1080 canvas, with
 * y running up, for outputs of the same, a taller and a wider shape, and for one without area.
 */
#include "sdl_video/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;
using engine::Vec2;

struct Case {
  const char* what;
  Vec2 target;
  Vec2 pixel;   // y down from the top-left
  Vec2 canvas;  // y up from the bottom-left
};

TEST(Letterbox, MapsWindowPixelsToCanvasThroughTheBars) {
  const Case cases[] = {
      {"same size, top-left", {1920, 1080}, {0, 0}, {0, 1080}},
      {"same size, bottom-right", {1920, 1080}, {1920, 1080}, {1920, 0}},
      {"half size, centre", {960, 540}, {480, 270}, {960, 540}},
      {"square: bars above and below", {1000, 1000}, {0, 218.75f}, {0, 1080}},
      {"square: bottom edge of the canvas", {1000, 1000}, {1000, 781.25f}, {1920, 0}},
      {"square: a point in the top bar lies above the canvas", {1000, 1000}, {500, 0}, {960, 1500}},
      {"tall phone", {720, 1600}, {360, 800}, {960, 540}},
      {"wide: bars left and right", {2560, 1080}, {320, 1080}, {0, 0}},
      {"wide: a point in the left bar lies left of the canvas",
       {2560, 1080},
       {0, 540},
       {-320, 540}},
  };
  for (const Case& c : cases) {
    const Letterbox box(c.target.x, c.target.y);
    // For the square, pixel row 0 is 218.75 above the canvas; divided by 1000/1920 that is 420
    // units, so y is 1080 + 420 = 1500. Points in the bars are not clamped.
    const Vec2 canvas = box.TargetToCanvas(c.pixel);
    EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f) << c.what;
    EXPECT_NEAR(canvas.y, c.canvas.y, 0.01f) << c.what;
    // The way back must undo the mapping, for points in the bars too.
    const Vec2 back = box.CanvasToTarget(canvas);
    EXPECT_NEAR(back.x, c.pixel.x, 0.01f) << c.what;
    EXPECT_NEAR(back.y, c.pixel.y, 0.01f) << c.what;
  }
}

TEST(Letterbox, KeepsTheAspectAndCentresTheCanvas) {
  const Letterbox box(1000, 1000);
  EXPECT_FLOAT_EQ(box.Scale(), 1000.0f / 1920.0f);
  EXPECT_NEAR(box.Left(), 0.0f, 1e-3f);
  EXPECT_NEAR(box.Top(), (1000.0f - 562.5f) / 2.0f, 1e-3f);
  EXPECT_NEAR(box.Height(), 562.5f, 1e-3f);
}

TEST(Letterbox, ATargetWithNoAreaMapsToTheOrigin) {
  // A width of 0 gives a scale of 0, which cannot be divided by.
  const Letterbox box(0, 720);
  EXPECT_EQ(box.TargetToCanvas({100, 100}), (Vec2{0, 0}));
}

}  // namespace
