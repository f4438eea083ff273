#include "ui/ScrollView.h"

#include <algorithm>

#include "core/GameObject.h"
#include "ui/RectTransform.h"

namespace engine {

float ScrollView::MaxOffset() const {
  const auto* rect = GetGameObject().GetComponent<RectTransform>();
  const float window = rect != nullptr ? rect->size.y : 0.0f;
  return std::max(0.0f, contentHeight - window);
}

void ScrollView::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  if (content == nullptr) return;
  const auto* rect = GetGameObject().GetComponent<RectTransform>();
  const float top = rect != nullptr ? rect->size.y * (1.0f - rect->pivot.y) : 0.0f;
  // Canvas y grows upwards: scrolling down the list lifts the content.
  content->localPosition.y = top + offset_;
}

void ScrollView::OnDrag(PointerEvent& event) {
  SetOffset(offset_ + event.delta.y);
}

void ScrollView::OnScroll(PointerEvent& event) {
  // The wheel turned up shows the rows above: the content comes down.
  SetOffset(offset_ - event.scroll * wheelStep);
}

}  // namespace engine
