#pragma once

#include "core/Component.h"
#include "ui/Event.h"
#include "ui/PointerHandlers.h"

namespace engine {

// Clicks when a pointer goes down and comes up on it (on its object's touch-catching Graphic or
// one of its children's). A button that is not interactable still catches the touch (whatever
// lies below it gets nothing) but does not click.
class Button : public Component, public IPointerClickHandler {
 public:
  Event<> onClick;
  bool interactable = true;

  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
