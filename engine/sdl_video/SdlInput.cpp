/*
 * Translates SDL mouse, touch, keyboard, controller and text events into calls that queue reports
 * on a PointerInput. Handle does the translation and remembers what is held: the mouse button, the
 * fingers and the keys. That state filters out unmatched releases and lets ReleaseAll end
 * everything at once. Controller buttons become keys and share the keyboard's path through Key.
 */
#include "sdl_video/SdlInput.h"

#include "sdl_video/KeyMap.h"
#include "ui/PointerEvent.h"
#include "ui/PointerInput.h"

namespace engine {

namespace {
Vec2 MousePoint(int x, int y, const Letterbox& window) {
  return window.TargetToCanvas({static_cast<float>(x), static_cast<float>(y)});
}
// Finger positions are fractions of the window.
Vec2 FingerPoint(const SDL_TouchFingerEvent& f, const Letterbox& window) {
  // Left and Top are the bars on one side, so doubling them restores the full window: a 1600 wide
  // canvas with Left 160 gives 1920, and f.x 0.5 lands at 960.
  const float width = window.Width() + 2.0f * window.Left();
  const float height = window.Height() + 2.0f * window.Top();
  return window.TargetToCanvas({f.x * width, f.y * height});
}
}  // namespace

SdlInput::SdlInput(PointerInput& input) : input_(input) {}

void SdlInput::OpenControllers() {
  if (controllersAsked_) return;
  // Set before the attempt, so a failed start is not tried again.
  controllersAsked_ = true;
  controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlInput::~SdlInput() {
  // The pads must be closed while the subsystem still runs; left to member destruction, they would
  // close after SDL_QuitSubSystem.
  pads_.clear();
  if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::CloseController::operator()(SDL_GameController* controller) const {
  SDL_GameControllerClose(controller);
}

KeyCode SdlInput::GamepadKey(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return KeyCode::RightArrow;
    case SDL_CONTROLLER_BUTTON_X:
      return KeyCode::D;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return KeyCode::F;
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return KeyCode::J;
    case SDL_CONTROLLER_BUTTON_B:
      return KeyCode::K;
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_BACK:
      return KeyCode::Escape;
    default:
      return KeyCode::Unknown;
  }
}

void SdlInput::Key(KeyCode key, bool down, bool repeat) {
  // A repeated press finds its key already in the set and is still queued, marked as a repeat.
  if (down) {
    keysDown_.insert(key);
  } else if (keysDown_.erase(key) == 0) {
    return;  // its press was released already (focus was lost in between)
  }
  input_.QueueKey({key, down, down && repeat});
}

bool SdlInput::Handle(const SDL_Event& event, const Letterbox& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      // Other buttons and touch-made mouse events end here but still count as input, hence true.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
      const Vec2 at = MousePoint(b.x, b.y, window);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Presses and releases must alternate, so a release that arrives after ReleaseAll is dropped
      // here.
      if (down == mouseDown_) return true;
      mouseDown_ = down;
      mouseAt_ = at;
      if (down) {
        input_.QueuePointerDown(PointerEvent::kMouse, at);
      } else {
        input_.QueuePointerUp(PointerEvent::kMouse, at);
      }
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      mouseAt_ = MousePoint(event.motion.x, event.motion.y, window);
      // Moves are queued only during a press, but mouseAt_ is already updated for the wheel.
      if (!mouseDown_) return true;
      input_.QueuePointerMove(PointerEvent::kMouse, mouseAt_);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return true;
      // SDL negates the wheel's values in flipped mode; this undoes it, so -1 flipped becomes 1.
      const int notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      input_.QueueScroll(mouseAt_, static_cast<float>(notches));
      return true;
    }
    case SDL_FINGERDOWN: {
      if (fingers_.contains(event.tfinger.fingerId)) return true;
      const Vec2 at = FingerPoint(event.tfinger, window);
      // Chosen before this finger enters the map, so only the other fingers' ids count as used.
      const int id = NextFingerId();
      fingers_[event.tfinger.fingerId] = {id, at};
      input_.QueuePointerDown(id, at);
      return true;
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(event.tfinger.fingerId);
      // A finger with no entry, for example after ReleaseAll, stays ignored until it touches
      // again.
      if (it == fingers_.end()) return true;
      it->second.second = FingerPoint(event.tfinger, window);
      input_.QueuePointerMove(it->second.first, it->second.second);
      return true;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(event.tfinger.fingerId);
      if (it == fingers_.end()) return true;
      // Queued before the erase, which would invalidate the iterator that holds the pointer id.
      input_.QueuePointerUp(it->second.first, FingerPoint(event.tfinger, window));
      fingers_.erase(it);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = KeyFromSdl(event.key.keysym.sym);
      if (key == KeyCode::Unknown) return true;
      Key(key, event.type == SDL_KEYDOWN, event.key.repeat != 0);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      // Here `which` is a device index, while the removal event carries an instance id; the map is
      // keyed by instance id so that removal finds the pad.
      const int index = event.cdevice.which;
      if (SDL_GameController* pad = SDL_GameControllerOpen(index)) {
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))].reset(pad);
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      pads_.erase(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const KeyCode key = GamepadKey(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      if (key != KeyCode::Unknown) Key(key, event.type == SDL_CONTROLLERBUTTONDOWN, false);
      return true;
    }
    case SDL_TEXTINPUT:
      input_.QueueText(event.text.text);
      return true;
    default:
      return false;
  }
}

// Releases land at the last known positions. Clearing the state afterwards makes Handle drop the
// real releases if they do arrive later.
void SdlInput::ReleaseAll() {
  if (mouseDown_) input_.QueuePointerUp(PointerEvent::kMouse, mouseAt_);
  mouseDown_ = false;
  for (const auto& [finger, pointer] : fingers_)
    input_.QueuePointerUp(pointer.first, pointer.second);
  fingers_.clear();
  // Queued directly, because Key would erase from the set this loop walks.
  for (KeyCode key : keysDown_) input_.QueueKey({key, false, false});
  keysDown_.clear();
}

// Gathers the ids in use and counts up to the first gap: with 0 and 2 held, the next finger gets
// 1.
int SdlInput::NextFingerId() const {
  std::set<int> used;
  for (const auto& [f, pointer] : fingers_) used.insert(pointer.first);
  int id = 0;
  while (used.contains(id)) ++id;
  return id;
}

}  // namespace engine
