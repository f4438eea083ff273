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
  const float width = window.Width() + 2.0f * window.Left();
  const float height = window.Height() + 2.0f * window.Top();
  return window.TargetToCanvas({f.x * width, f.y * height});
}
}  // namespace

bool SdlInput::Handle(const SDL_Event& event, const Letterbox& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
      const Vec2 at = MousePoint(b.x, b.y, window);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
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
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
      mouseAt_ = MousePoint(event.motion.x, event.motion.y, window);
      input_.QueuePointerMove(PointerEvent::kMouse, mouseAt_);
      return true;
    }
    case SDL_FINGERDOWN: {
      if (fingers_.contains(event.tfinger.fingerId)) return true;
      const Vec2 at = FingerPoint(event.tfinger, window);
      const int id = NextFingerId();
      fingers_[event.tfinger.fingerId] = {id, at};
      input_.QueuePointerDown(id, at);
      return true;
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(event.tfinger.fingerId);
      if (it == fingers_.end()) return true;
      it->second.second = FingerPoint(event.tfinger, window);
      input_.QueuePointerMove(it->second.first, it->second.second);
      return true;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(event.tfinger.fingerId);
      if (it == fingers_.end()) return true;
      input_.QueuePointerUp(it->second.first, FingerPoint(event.tfinger, window));
      fingers_.erase(it);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = KeyFromSdl(event.key.keysym.sym);
      if (key == KeyCode::Unknown) return true;
      const bool down = event.type == SDL_KEYDOWN;
      if (down) {
        keysDown_.insert(key);
      } else if (keysDown_.erase(key) == 0) {
        return true;  // its press was released already (focus was lost in between)
      }
      input_.QueueKey({key, down, down && event.key.repeat != 0});
      return true;
    }
    case SDL_TEXTINPUT:
      input_.QueueText(event.text.text);
      return true;
    default:
      return false;
  }
}

void SdlInput::ReleaseAll() {
  if (mouseDown_) input_.QueuePointerUp(PointerEvent::kMouse, mouseAt_);
  mouseDown_ = false;
  for (const auto& [finger, pointer] : fingers_)
    input_.QueuePointerUp(pointer.first, pointer.second);
  fingers_.clear();
  for (KeyCode key : keysDown_) input_.QueueKey({key, false, false});
  keysDown_.clear();
}

int SdlInput::NextFingerId() const {
  std::set<int> used;
  for (const auto& [f, pointer] : fingers_) used.insert(pointer.first);
  int id = 0;
  while (used.contains(id)) ++id;
  return id;
}

}  // namespace engine
