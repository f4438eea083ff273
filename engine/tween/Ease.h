#pragma once

namespace engine {

// Easing curves of tweens. OutQuad is the default of every tween; sequences default to Linear so
// that their children keep their own timing.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased fraction for a time fraction `t` (clamped to 0..1). Every curve maps 0 to 0 and 1 to
// 1; back and elastic curves overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
