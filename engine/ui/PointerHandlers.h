#pragma once

#include "ui/PointerEvent.h"

namespace engine {

// Pointer callbacks a component can take by implementing these. Each is found on the topmost
// touch-catching object under the pointer, or on its nearest ancestor that has one (a label's
// touches reach its button). Only active and enabled components hear them.

// A pointer went down on it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

// The pointer that went down on it came up, wherever it is now.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

// A pointer went down and came up on it.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

// The pointer that went down on it moved.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};

// A mouse wheel turned over it (or over one of its children). `scroll` in the event is in wheel
// notches, positive away from the player (scroll up).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

}  // namespace engine
