/*
 * Checks that hand-made SDL events come out as the right pointer presses, keys and text in the
 * engine. A test builds an SDL_Event, passes it to SdlInput together with a letterbox that turns
 * window positions into canvas positions, and steps the engine. Only then does it look at the
 * result: the journal filled by the Recorder on the panel, what a listener on PointerInput
 * collected, or the state PointerInput reports as held. The key table is also checked on its own,
 * without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "sdl_video/KeyMap.h"
#include "sdl_video/SdlInput.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/PointerHandlers.h"
#include "ui/PointerInput.h"
#include "ui/RectTransform.h"

namespace {

using engine::Vec2;

// Writes "<kind> <pointer> <x> <y>" for every press it hears, positions rounded to canvas pixels.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
  void OnPointerDown(engine::PointerEvent& e) override { Write("down", e); }
  void OnPointerUp(engine::PointerEvent& e) override { Write("up", e); }

 private:
  void Write(const char* kind, const engine::PointerEvent& e) {
    // Rounds before the cast because a cast alone cuts towards zero: a position that float
    // arithmetic leaves at 479.9999 would be written as 479 and the string comparison would fail.
    journal_.push_back(std::string(kind) + " " + std::to_string(e.pointerId) + " " +
                       std::to_string(static_cast<int>(std::lround(e.position.x))) + " " +
                       std::to_string(static_cast<int>(std::lround(e.position.y))));
  }
  std::vector<std::string>& journal_;
};

// A window of 1000 x 1000 (bars above and below) over a canvas-wide touch-catching panel.
class InputFixture : public ::testing::Test {
 protected:
  // The initialisers run in the order the members are declared, so the engine exists before the
  // system is added to it, and input is bound before sdlInput takes it. The journal is declared
  // last but is already built when the body hands it to the Recorder.
  InputFixture() : input(engine.AddSystem<engine::PointerInput>(engine)), sdlInput(input) {
    engine.Log().SetEcho(false);
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = engine.CreateObject("Panel", &canvas);
    // Half the panel's size, so that a panel centred here spans 0 to 1920 and 0 to 1080, the whole
    // canvas.
    panel.SetPosition({960, 540, 0});
    panel.AddComponent<engine::RectTransform>().size = {1920, 1080};
    panel.AddComponent<engine::Image>();
    panel.AddComponent<Recorder>(journal);
  }

  void Send(const SDL_Event& event) { sdlInput.Handle(event, window); }
  SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL puts SDL_TOUCH_MOUSEID here when it makes a mouse event out of a touch; the default 0
    // stands for a real mouse.
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels: 0.25 in
    // this 1000 wide window is pixel 250.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }

  // Keep the engine above input and sdlInput, since both are initialised from it.
  engine::Engine engine;
  engine::PointerInput& input;
  engine::SdlInput sdlInput;
  engine::Letterbox window{1000, 1000};
  std::vector<std::string> journal;
};

TEST_F(InputFixture, MousePressesArriveOnTheCanvasThroughTheLetterbox) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500));
  // The scale is 1000/1920, so the canvas is 562.5 pixels high and starts at row 218.75. Row 781
  // lies 562.25 below that, which is 1079.52 canvas units down, or 0.48 up from the bottom, and
  // rounds to 0.
  Send(Mouse(SDL_MOUSEBUTTONUP, 0, 781));
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"down -1 960 540", "up -1 0 0"}));
}

TEST_F(InputFixture, ATouchCountsOnceNotAgainAsTheMouseSdlMakesOfIt) {
  Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  // The order mimics SDL: the touch, then its copy as a mouse press. If the copy were let through,
  // the journal would also hold lines for pointer -1.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID));
  Send(Mouse(SDL_MOUSEBUTTONUP, 500, 500, SDL_TOUCH_MOUSEID));
  Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"down 0 960 540", "up 0 960 540"}));
}

TEST_F(InputFixture, FingersAreToldApartAndTheirIdsReused) {
  Send(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f));
  Send(Finger(SDL_FINGERDOWN, 1002, 0.75f, 0.5f));
  Send(Finger(SDL_FINGERUP, 1001, 0.25f, 0.5f));
  // Finger 1001 has lifted and freed pointer 0, so 1003 gets 0 although 1002 still holds 1.
  // Pointer numbers are thus small slots, not SDL's own finger ids.
  Send(Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f));
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"down 0 480 540", "down 1 1440 540", "up 0 480 540",
                                               "down 0 960 540"}));
  EXPECT_TRUE(input.IsPointerDown(0));
  EXPECT_TRUE(input.IsPointerDown(1));
}

TEST_F(InputFixture, LosingFocusLetsGoOfWhatIsHeld) {
  Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  Send(Key(SDL_KEYDOWN, SDLK_d));
  engine.Step(1.0f / 60.0f);
  // Proves that the key was held before the release; without it the checks at the end would also
  // pass if the press had never arrived.
  ASSERT_TRUE(input.IsKeyHeld(engine::KeyCode::D));
  sdlInput.ReleaseAll();
  Send(Key(SDL_KEYUP, SDLK_d));  // the late release of a key already let go is dropped
  engine.Step(1.0f / 60.0f);
  EXPECT_FALSE(input.IsKeyHeld(engine::KeyCode::D));
  EXPECT_FALSE(input.IsPointerDown(0));
}

TEST_F(InputFixture, KeysAndTextReachTheGame) {
  std::vector<std::string> keys;
  // Each key event becomes its code, then + for down or - for up, then r for a repeat. The lambda
  // holds references to locals, so the engine must not send keys once this body has ended.
  input.onKey.AddListener([&](const engine::KeyEvent& k) {
    keys.push_back(std::to_string(static_cast<int>(k.key)) + (k.down ? "+" : "-") +
                   (k.repeat ? "r" : ""));
  });
  std::string typed;
  input.onText.AddListener([&](const std::string& t) { typed += t; });
  Send(Key(SDL_KEYDOWN, SDLK_LEFT));
  Send(Key(SDL_KEYDOWN, SDLK_LEFT, true));
  Send(Key(SDL_KEYUP, SDLK_LEFT));
  Send(Key(SDL_KEYDOWN, SDLK_F13));  // not a key of the game
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "é");
  Send(text);
  engine.Step(1.0f / 60.0f);
  // The code is taken from the enum rather than written out, so renumbering KeyCode does not break
  // the test.
  const std::string left = std::to_string(static_cast<int>(engine::KeyCode::LeftArrow));
  EXPECT_EQ(keys, (std::vector<std::string>{left + "+", left + "+r", left + "-"}));
  EXPECT_EQ(typed, "é");
}

TEST(KeyMap, LaneAndMenuKeys) {
  // Several SDL keys may share one engine key, as both Enter keys do, and a key without a meaning
  // here, such as F1, must give Unknown.
  const std::pair<SDL_Keycode, engine::KeyCode> cases[] = {
      {SDLK_d, engine::KeyCode::D},
      {SDLK_f, engine::KeyCode::F},
      {SDLK_j, engine::KeyCode::J},
      {SDLK_k, engine::KeyCode::K},
      {SDLK_z, engine::KeyCode::Z},
      {SDLK_0, engine::KeyCode::Alpha0},
      {SDLK_9, engine::KeyCode::Alpha9},
      {SDLK_UP, engine::KeyCode::UpArrow},
      {SDLK_DOWN, engine::KeyCode::DownArrow},
      {SDLK_SPACE, engine::KeyCode::Space},
      {SDLK_ESCAPE, engine::KeyCode::Escape},
      {SDLK_RETURN, engine::KeyCode::Return},
      {SDLK_KP_ENTER, engine::KeyCode::Return},
      {SDLK_BACKSPACE, engine::KeyCode::Backspace},
      {SDLK_F11, engine::KeyCode::F11},
      {SDLK_F12, engine::KeyCode::F12},
      {SDLK_F1, engine::KeyCode::Unknown},
  };
  for (const auto& [sdl, key] : cases) EXPECT_EQ(engine::KeyFromSdl(sdl), key) << sdl;
}

}  // namespace

// A pad's buttons arrive as the keys they stand for, so a pad plays lanes and pauses.
TEST_F(InputFixture, GamepadButtonsArriveAsTheLaneKeysTheyStandFor) {
  const std::pair<SDL_GameControllerButton, engine::KeyCode> cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, engine::KeyCode::LeftArrow},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, engine::KeyCode::DownArrow},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, engine::KeyCode::UpArrow},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, engine::KeyCode::RightArrow},
      {SDL_CONTROLLER_BUTTON_X, engine::KeyCode::D},
      {SDL_CONTROLLER_BUTTON_A, engine::KeyCode::F},
      {SDL_CONTROLLER_BUTTON_Y, engine::KeyCode::J},
      {SDL_CONTROLLER_BUTTON_B, engine::KeyCode::K},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, engine::KeyCode::F},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, engine::KeyCode::J},
      {SDL_CONTROLLER_BUTTON_START, engine::KeyCode::Escape},
  };
  // Each button is released before the next is pressed. A and the left shoulder both stand for F,
  // so an overlap would let one hide that the other does nothing.
  for (const auto& [button, key] : cases) {
    SCOPED_TRACE(static_cast<int>(button));
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    Send(e);
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(input.IsKeyHeld(key));
    e.type = SDL_CONTROLLERBUTTONUP;
    Send(e);
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(input.IsKeyHeld(key));
  }
}
