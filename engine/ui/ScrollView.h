#pragma once

#include "core/Component.h"
#include "ui/PointerHandlers.h"

namespace engine {

class GameObject;

// A vertical list window: drags (touch or mouse) and the mouse wheel move `content` up and down
// inside the object's rectangle. The content's top edge starts at the window's top edge and the
// offset is kept between 0 and however far the content reaches below the window. Put it on an
// object with a touch-catching Graphic so drags between the rows scroll too; a drag that starts
// on a row's button scrolls and does not press it (PointerInput::kClickSlop).
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
 public:
  GameObject* content = nullptr;
  float contentHeight = 0.0f;  // canvas pixels, set by whoever fills the content
  float wheelStep = 120.0f;    // canvas pixels per wheel notch

  float Offset() const { return offset_; }
  // How far the content can move: its height beyond the window's, or 0.
  float MaxOffset() const;
  // Clamped to 0..MaxOffset(); moves the content at once.
  void SetOffset(float offset);

  void OnDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 private:
  float offset_ = 0.0f;
};

}  // namespace engine
