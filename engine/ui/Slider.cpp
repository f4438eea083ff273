/*
 * Every change of value or range goes through Apply, which clamps, stores, refreshes the fill
 * image and then notifies if asked. Presses and drags become values in DragTo.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace engine {

float Slider::Clamped(float value) const {
  // NaN would pass through std::clamp and then differ from itself on every comparison.
  if (std::isnan(value)) return min_;
  const float clamped = std::clamp(value, min_, max_);
  return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Apply(float value, bool notify) {
  const float next = Clamped(value);
  const bool changed = next != value_;
  value_ = next;
  // Refreshed even when the value stays: 5 in 0..10 fills 0.5, but after SetRange(0, 20) it fills
  // 0.25.
  if (fillImage != nullptr) fillImage->SetFillAmount(NormalizedValue());
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
  Apply(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Apply(value, false);
}

void Slider::SetRange(float min, float max) {
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  Apply(value_, true);
}

float Slider::NormalizedValue() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::DragTo(PointerEvent& event) {
  const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  if (!interactable || rect == nullptr || rect->size.x <= 0.0f) return;
  const Vec3 local = GetGameObject().InverseTransformPoint({event.position.x, event.position.y, 0});
  // Shifts the origin from the pivot to the left edge: at width 200 and pivot 0.5, local x 50
  // gives 0.75.
  const float t = (local.x + rect->pivot.x * rect->size.x) / rect->size.x;
  SetValue(Lerp(min_, max_, std::clamp(t, 0.0f, 1.0f)));
}

void Slider::OnPointerDown(PointerEvent& event) {
  DragTo(event);
}
void Slider::OnDrag(PointerEvent& event) {
  DragTo(event);
}

}  // namespace engine
