// The draw list: world drawables first, then canvases by sorting order, then sibling order.
#include <gtest/gtest.h>

#include <variant>

#include "UiFixture.h"
#include "ui/DrawList.h"
#include "ui/DrawListBuilder.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"

namespace {
// A world drawable that marks its place with a mesh item coloured by its order.
class Marker : public engine::Component, public engine::IDrawable {
 public:
  explicit Marker(int order) : order_(order) {}
  // The object's name travels in imagePath, which Names reads back, so a test can tell one marker
  // from another.
  void Collect(engine::DrawList& list) const override {
    engine::MeshItem mesh;
    mesh.imagePath = GetGameObject().Name();
    list.Add(std::move(mesh));
  }
  int SortingOrder() const override { return order_; }

 private:
  int order_;
};

// Flattens the list to one string per item, in list order. Only mesh items carry their space in
// the string; a text shows its words and whatever is left becomes "quad", so two quads look alike
// here.
std::vector<std::string> Names(const engine::DrawList& list) {
  std::vector<std::string> names;
  for (const auto& entry : list.Items()) {
    const bool world = entry.space == engine::DrawSpace::World;
    if (const auto* mesh = std::get_if<engine::MeshItem>(&entry.item)) {
      names.push_back((world ? "world " : "canvas ") + mesh->imagePath);
    } else if (const auto* text = std::get_if<engine::TextItem>(&entry.item)) {
      names.push_back("text " + text->text);
    } else {
      names.push_back("quad");
    }
  }
  return names;
}
}  // namespace

// The markers are created as -1, 2, 0 and the overlay before the panel, so plain creation order
// would fail. Expected after the three markers: Panel's quad, Child's quad and text, then Label's
// quad and text from the canvas of order 3.
TEST_F(UiFixture, DrawOrderIsWorldByOrderThenCanvasesThenSiblings) {
  auto& overlay = engine.CreateObject("Overlay").AddComponent<engine::Canvas>();
  overlay.sortingOrder = 3;
  auto& label = Widget("Label", {0, 0}, {100, 40}, &overlay.GetGameObject());
  label.AddComponent<engine::Text>().text = "over";  // a second Graphic: only drawn, never hit
  engine.CreateObject("Back").AddComponent<Marker>(-1);
  engine.CreateObject("Front").AddComponent<Marker>(2);
  engine.CreateObject("Middle").AddComponent<Marker>(0);
  auto& panel = Widget("Panel", {0, 0}, {100, 100});
  // Widget has already added an Image, so this object yields two items, the quad before the text.
  Widget("Child", {0, 0}, {10, 10}, &panel).AddComponent<engine::Text>().text = "child";
  // Inactive, so it adds nothing; if it were drawn, one more quad would stand before the overlay's
  // items.
  Widget("Hidden", {0, 0}, {10, 10}).SetActive(false);

  engine::DrawList list;
  engine::DrawListBuilder::Build(engine, list);
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"world Back", "world Middle", "world Front", "quad", "quad",
                                      "text child", "quad", "text over"}));
}

TEST_F(UiFixture, QuadCarriesCornersColourAndFillOfAFilledImage) {
  auto& bar = *Widget("Bar", {100, 50}, {200, 20}).GetComponent<engine::Image>();
  // With the pivot at the middle of the left edge, position (100, 50) and size 200 by 20 give x
  // from 100 to 300 and y from 40 to 60.
  bar.Rect()->pivot = {0, 0.5f};
  bar.color = {1, 0, 0, 0.5f};
  // Set while the image is still of the simple type: the amount is stored, but the first build
  // must report 1.
  bar.SetFillAmount(0.25f);
  engine::DrawList list;
  engine::DrawListBuilder::Build(engine, list);
  ASSERT_EQ(list.Size(), 1u);
  const auto& quad = std::get<engine::QuadItem>(list.Items()[0].item);
  EXPECT_EQ(quad.fillAmount, 1.0f) << "a simple image shows whole";
  EXPECT_EQ(quad.corners[0], (engine::Vec2{100, 40}));
  EXPECT_EQ(quad.corners[2], (engine::Vec2{300, 60}));
  EXPECT_EQ(quad.color, (engine::Color{1, 0, 0, 0.5f}));

  bar.type = engine::Image::Type::Filled;
  // The same list is built again and item 0 read again, so a build has to replace the old items
  // rather than append to them.
  engine::DrawListBuilder::Build(engine, list);
  EXPECT_EQ(std::get<engine::QuadItem>(list.Items()[0].item).fillAmount, 0.25f);
}

// 200 by 100 pixels at 100 per unit make 2 by 1 units. The pivot at the bottom middle sits on (3,
// 1), so the quad runs from (2, 1) to (4, 2).
TEST_F(UiFixture, WorldSpriteIsItsPixelsOverPixelsPerUnitAroundItsPivotAndMirrors) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->nativeSize = {200, 100};
  sprite->pivot = {0.5f, 0};
  sprite->pixelsPerUnit = 100;
  engine::GameObject& note = engine.CreateObject("Note");
  note.localPosition = {3, 1, 0};
  auto& renderer = note.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  engine::DrawList list;
  engine::DrawListBuilder::Build(engine, list);
  ASSERT_EQ(list.Size(), 1u);
  EXPECT_EQ(list.Items()[0].space, engine::DrawSpace::World);
  // Copied rather than held by reference, because the next build refills the list that owns the
  // item.
  auto quad = std::get<engine::QuadItem>(list.Items()[0].item);
  EXPECT_EQ(quad.corners[0], (engine::Vec2{2, 1}));
  EXPECT_EQ(quad.corners[2], (engine::Vec2{4, 2}));

  // Mirroring swaps the x of the corners and leaves y alone: corner 0 moves from x 2 to 4, corner
  // 2 from 4 to 2.
  renderer.flipX = true;
  engine::DrawListBuilder::Build(engine, list);
  quad = std::get<engine::QuadItem>(list.Items()[0].item);
  EXPECT_EQ(quad.corners[0], (engine::Vec2{4, 1})) << "the picture's left edge on the right";
  EXPECT_EQ(quad.corners[2], (engine::Vec2{2, 2}));
}
