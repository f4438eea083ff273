// A stand-in for the game's scenes until they land: one scene that exercises the renderer and
// the input (vector sprites, a text, a button, a filled bar and an arrow falling in the world).
// The game's scene builders replace this file with their own RegisterGameScenes.
#include <memory>
#include <string>

#include "GameEntry.h"
#include "LaunchOptions.h"
#include "assets/Sprite.h"
#include "camera/Camera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "sdl_video/AppState.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/DrawList.h"
#include "ui/IDrawable.h"
#include "ui/Image.h"
#include "ui/PointerInput.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace singback {

namespace {

using engine::Color;
using engine::Vec2;
using engine::VectorShape;

std::shared_ptr<const engine::Sprite> ArrowSprite() {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "demo/arrow";
  sprite->source = engine::Sprite::Source::Vector;
  sprite->nativeSize = {100, 100};
  VectorShape arrow;
  arrow.kind = VectorShape::Kind::Arrow;
  arrow.min = {0, 0};
  arrow.max = {100, 100};
  arrow.rotation = -90.0f;  // pointing down, the way notes fall
  arrow.fill = {0.2f, 0.8f, 1.0f, 1.0f};
  arrow.outline = Color::White();
  arrow.outlineWidth = 6.0f;
  sprite->shapes.push_back(arrow);
  return sprite;
}

// The circle's box runs from 40 to 160 on both axes, so the face is 120 across and centred on the
// 200-unit plate with 40 to spare on each side.
std::shared_ptr<const engine::Sprite> BadgeSprite() {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "demo/badge";
  sprite->source = engine::Sprite::Source::Vector;
  sprite->nativeSize = {200, 200};
  VectorShape plate;
  plate.kind = VectorShape::Kind::RoundedRectangle;
  plate.min = {0, 0};
  plate.max = {200, 200};
  plate.cornerRadius = 40.0f;
  plate.fill = {0.95f, 0.35f, 0.55f, 1.0f};
  VectorShape face;
  face.kind = VectorShape::Kind::Circle;
  face.min = {40, 40};
  face.max = {160, 160};
  face.fill = {1.0f, 0.9f, 0.3f, 1.0f};
  face.outline = Color::Black();
  face.outlineWidth = 6.0f;
  sprite->shapes = {plate, face};
  return sprite;
}

// An arrow falling through the world and coming back in at the top.
class FallingArrow : public engine::Component, public engine::IDrawable {
 public:
  std::shared_ptr<const engine::Sprite> sprite;
  Color color = Color::White();

  // Builds a square 1.6 world units wide around the object's position, going round the corners
  // from the lowest x and y. At x = 3 it spans 2.2 to 3.8. The object's own rotation and scale
  // play no part here.
  void Collect(engine::DrawList& list) const override {
    const engine::Vec3 p = GetGameObject().Position();
    engine::QuadItem quad;
    quad.corners = {Vec2{p.x - 0.8f, p.y - 0.8f}, Vec2{p.x + 0.8f, p.y - 0.8f},
                    Vec2{p.x + 0.8f, p.y + 0.8f}, Vec2{p.x - 0.8f, p.y + 0.8f}};
    quad.sprite = sprite;
    quad.color = color;
    list.Add(std::move(quad));
  }

 protected:
  void Update() override {
    engine::GameObject& o = GetGameObject();
    // Scaled by the frame time, so the speed is 4 units per second at any frame rate; the 12 units
    // from 6 down to -6 take about 3 seconds.
    o.localPosition.y -= 4.0f * GetTime().deltaTime;
    // The height is set, not shifted by 12, so whatever the arrow overshot below -6 is dropped and
    // each fall starts at exactly 6.
    if (o.localPosition.y < -6.0f) o.localPosition.y = 6.0f;
  }
};

// Escape leaves; headless without a quit time, the demo ends itself after a while.
class DemoExit : public engine::Component {
 public:
  bool headless = false;
  bool quitTimeGiven = false;

 protected:
  void Start() override {
    // An engine without pointer input just has no Escape key here; the timed exit in Update does
    // not depend on it.
    if (auto* input = GetEngine().GetSystem<engine::PointerInput>()) {
      input->onKey.AddListener([this](const engine::KeyEvent& key) {
        // Only the press counts; the release of the same key arrives with down false and is
        // ignored.
        if (key.down && key.key == engine::KeyCode::Escape) Quit();
      });
    }
  }
  void Update() override {
    // With a quit time given, the ending is left to that option. The condition stays true once 10
    // seconds are reached, so Quit can be called again on later frames until the loop stops.
    if (headless && !quitTimeGiven && GetTime().unscaledTime >= 10.0f) Quit();
  }

 private:
  void Quit() {
    if (auto* app = GetEngine().GetSystem<engine::AppState>()) app->RequestQuit(0);
  }
};

// The centre goes through SetPosition, not localPosition, so a child is placed in the same
// coordinates as its parent and not by an offset from it: the button's label repeats the button's
// own {960, 420}.
engine::GameObject& Widget(engine::Engine& engine, engine::GameObject& parent, std::string name,
                           Vec2 centre, Vec2 size) {
  engine::GameObject& o = engine.CreateObject(std::move(name), &parent);
  o.SetPosition({centre.x, centre.y, 0});
  o.AddComponent<engine::RectTransform>().size = size;
  return o;
}

engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string text,
                    Vec2 centre, Vec2 size, int fontSize) {
  auto& label = Widget(engine, parent, "Label", centre, size).AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.alignment = engine::TextAlignment::MiddleCenter;
  // A label can be as large as the button under it, as "Tap me" is; as a pointer target it would
  // stand between the press and the button.
  label.raycastTarget = false;
  return label;
}

// Puts the arrow in the world and the rest under one canvas. The widget positions assume a 1920 by
// 1080 canvas, whose middle is {960, 540}. The returned component references are used after
// further objects are created, so components must stay at their addresses.
void BuildDemo(engine::Engine& engine, const LaunchOptions& options) {
  engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.AddComponent<engine::Camera>();

  engine::GameObject& arrowObject = engine.CreateObject("Falling Arrow");
  arrowObject.localPosition = {3.0f, 6.0f, 0.0f};
  auto& arrow = arrowObject.AddComponent<FallingArrow>();
  arrow.sprite = ArrowSprite();

  engine::GameObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& backdrop =
      Widget(engine, canvas, "Backdrop", {960, 540}, {1920, 1080}).AddComponent<engine::Image>();
  // An alpha of 0.6 keeps the backdrop translucent. It spans the whole canvas, so it is no pointer
  // target either.
  backdrop.color = {0.08f, 0.06f, 0.16f, 0.6f};
  backdrop.raycastTarget = false;

  auto& badge =
      Widget(engine, canvas, "Badge", {360, 620}, {240, 240}).AddComponent<engine::Image>();
  badge.sprite = BadgeSprite();
  Label(engine, canvas, "Singback", {960, 900}, {1200, 160}, 120);

  auto& bar = Widget(engine, canvas, "Bar", {960, 160}, {1000, 40}).AddComponent<engine::Image>();
  bar.color = {0.3f, 0.9f, 0.4f, 1.0f};
  bar.type = engine::Image::Type::Filled;
  bar.SetFillAmount(0.65f);

  engine::GameObject& buttonObject = Widget(engine, canvas, "Button", {960, 420}, {420, 140});
  auto& plate = buttonObject.AddComponent<engine::Image>();
  plate.color = {0.25f, 0.45f, 0.95f, 1.0f};
  auto& button = buttonObject.AddComponent<engine::Button>();
  Label(engine, buttonObject, "Tap me", {960, 420}, {420, 140}, 56);
  // The listener holds a reference to the arrow component, so the arrow must live as long as the
  // button can be clicked. Exact comparison of the colours works because the arrow only ever gets
  // one of these two values: white turns to the tint, and the tint back to white.
  button.onClick.AddListener([&arrow] {
    arrow.color = arrow.color == Color::White() ? Color{1.0f, 0.5f, 0.5f, 1.0f} : Color::White();
  });

  auto& exit = engine.CreateObject("Exit").AddComponent<DemoExit>();
  exit.headless = options.headless;
  // Asks whether a time was given, not how long it is: a quit time of 0 also switches off the
  // demo's own limit.
  exit.quitTimeGiven = options.quitAfterSeconds.has_value();
}

}  // namespace

// The scene's builder keeps a reference to the options and not a copy, which relies on them living
// as long as the engine. The scene is registered before it is loaded, since loading finds it by
// name.
void RegisterGameScenes(engine::Engine& engine, const LaunchOptions& options) {
  engine.SetTargetFrameRate(60);
  engine.RegisterScene("Demo", [&options](engine::Engine& e) { BuildDemo(e, options); });
  engine.LoadScene("Demo");
}

}  // namespace singback
