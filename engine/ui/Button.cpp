#include "ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEvent& /*event*/) {
  if (interactable) onClick.Invoke();
}

}  // namespace engine
