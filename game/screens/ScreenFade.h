#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "sequence/Sequence.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
struct Sprite;
}  // namespace engine

namespace game {

// The fades and the title blink the menu screens share.
class ScreenFade {
 public:
  // Tweens the graphic's alpha to `alpha` over `seconds` (default easing); `onDone` runs at the
  // end. The tween dies with the graphic.
  static void Alpha(engine::Graphic& graphic, float alpha, float seconds,
                    std::function<void()> onDone = {});
  // Shows the black cover opaque and fades it out; it lets touches through meanwhile. `onDone`
  // runs when it is clear and hidden again.
  static void FromBlack(engine::GameObject* cover, float seconds, std::function<void()> onDone);
  // Shows the black cover clear, catching touches, and fades it in; `onDone` runs when black.
  static void ToBlack(engine::GameObject* cover, float seconds, std::function<void()> onDone);

  // The title blink: every 0.07 s of game time one step off `count`, the title showing the white
  // picture on an even count and the black one on an odd count, until `count` reaches 0 (from
  // 14: black first, white last, in 0.98 s). A sprite missing from the pairs leaves the title be.
  static constexpr float kBlinkStep = 0.07f;
  static engine::Sequence Blink(int& count, engine::Image* title,
                                std::shared_ptr<const engine::Sprite> white,
                                std::shared_ptr<const engine::Sprite> black);
};

}  // namespace game
