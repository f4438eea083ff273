#include "SdlScriptInput.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "profile/KeyNames.h"
#include "sdl_video/SdlWindow.h"

namespace singback {

namespace {
// Not a device SDL reports: the script's fingers cannot be mistaken for a real screen's.
constexpr SDL_TouchID kScriptTouch = 0x5367'6b53;

void Push(SDL_Event& event) {
  event.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&event);
}

// The length of the longest start of `text` that fits `room` bytes without splitting a
// character.
std::size_t WholeCharacters(const std::string& text, std::size_t from, std::size_t room) {
  std::size_t n = std::min(room, text.size() - from);
  while (n > 0 && from + n < text.size() &&
         (static_cast<unsigned char>(text[from + n]) & 0xC0) == 0x80) {
    --n;
  }
  return n;
}
}  // namespace

void SdlScriptInput::Key(engine::KeyCode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = window_.Id();
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = SDL_GetKeyFromName(std::string(game::KeyNames::Name(key)).c_str());
  event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
  Push(event);
}

void SdlScriptInput::Pointer(int finger, engine::Vec2 canvas, bool down) {
  const engine::Letterbox box = window_.WindowLetterbox();
  const engine::Vec2 pixel = box.CanvasToTarget(canvas);
  SDL_Event event{};
  if (finger < 0) {
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = window_.Id();
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(std::lround(pixel.x));
    event.button.y = static_cast<Sint32>(std::lround(pixel.y));
  } else {
    // Touch points are fractions of the whole window, bars included.
    const float width = box.Width() + 2.0f * box.Left();
    const float height = box.Height() + 2.0f * box.Top();
    event.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    event.tfinger.touchId = kScriptTouch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = width > 0.0f ? pixel.x / width : 0.0f;
    event.tfinger.y = height > 0.0f ? pixel.y / height : 0.0f;
    event.tfinger.pressure = down ? 1.0f : 0.0f;
    event.tfinger.windowID = window_.Id();
  }
  Push(event);
}

void SdlScriptInput::Text(const std::string& utf8) {
  // A text event holds a few bytes; longer text goes in several, split between characters.
  constexpr std::size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
  for (std::size_t from = 0; from < utf8.size();) {
    const std::size_t n = WholeCharacters(utf8, from, kRoom);
    if (n == 0) break;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = window_.Id();
    std::memcpy(event.text.text, utf8.data() + from, n);
    Push(event);
    from += n;
  }
}

}  // namespace singback
