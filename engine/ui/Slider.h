#pragma once

#include "core/Component.h"
#include "ui/Event.h"
#include "ui/PointerHandlers.h"

namespace engine {

class Image;

// A value between a minimum and a maximum (health bars, volume). The value always lies in the
// range: setting it, or moving the range, clamps it. onValueChanged hears every change of the
// value, from code or from dragging (left is the minimum). `fillImage`, when set, shows the
// value as its fill amount.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  Event<float> onValueChanged;
  bool interactable = true;
  bool wholeNumbers = false;  // values are rounded to whole numbers
  Image* fillImage = nullptr;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // A range whose ends are given in the wrong order is put right.
  void SetRange(float min, float max);
  // 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  float Clamped(float value) const;
  void Apply(float value, bool notify);
  void DragTo(PointerEvent& event);

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
};

}  // namespace engine
