/*
 * Passes script input to the engine's queue, using the sets of held keys and pointers to drop what
 * changes nothing.
 */
#include "script/QueuedScriptInput.h"

#include "ui/PointerInput.h"

namespace game {

void QueuedScriptInput::Key(engine::KeyCode key, bool down) {
  // Pressing a held key again still queues it, unlike a pointer; only an unmatched release is
  // dropped.
  if (down) {
    keys_.insert(key);
  } else if (keys_.erase(key) == 0) {
    return;
  }
  input_.QueueKey({key, down, false});
}

void QueuedScriptInput::Pointer(int finger, engine::Vec2 canvas, bool down) {
  // The mouse keeps the engine's mouse id; fingers keep their numbers.
  const int id = finger < 0 ? engine::PointerEvent::kMouse : finger;
  if (down) {
    if (!pointers_.insert(id).second) return;
    input_.QueuePointerDown(id, canvas);
  } else {
    if (pointers_.erase(id) == 0) return;
    input_.QueuePointerUp(id, canvas);
  }
}

void QueuedScriptInput::Text(const std::string& utf8) {
  input_.QueueText(utf8);
}

}  // namespace game
