/*
 * Runs the menu screens' fades as alpha tweens and their title blink as a timed sequence. Both
 * cover fades set the starting state at once and then leave the rest to the shared alpha tween.
 */
#include "screens/ScreenFade.h"

#include <utility>

#include "core/Component.h"
#include "core/GameObject.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"

namespace game {

void ScreenFade::Alpha(engine::Graphic& graphic, float alpha, float seconds,
                       std::function<void()> onDone) {
  engine::Graphic* g = &graphic;
  engine::Tween tween = engine::TweenSystem::Of(graphic.GetEngine())
                            .To(
                                engine::TweenTarget(graphic), [g] { return g->color.a; },
                                [g](float a) { g->color.a = a; }, alpha, seconds);
  // An empty callback is not registered, so the tween never calls an empty function.
  if (onDone) tween.OnComplete(std::move(onDone));
}

namespace {
// Null stands for both a missing cover and a cover without an image; the two fades treat them
// alike.
engine::Image* CoverImage(engine::GameObject* cover) {
  return cover != nullptr ? cover->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void ScreenFade::FromBlack(engine::GameObject* cover, float seconds, std::function<void()> onDone) {
  engine::Image* image = CoverImage(cover);
  // Without a cover there is nothing to fade, yet the callback still runs, at once, so a caller
  // waiting on it is not stuck.
  if (image == nullptr) {
    if (onDone) onDone();
    return;
  }
  cover->SetActive(true);
  image->raycastTarget = false;
  image->color = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
  Alpha(*image, 0.0f, seconds, [cover, onDone = std::move(onDone)] {
    // Hidden before the callback runs, so a callback that shows the cover again is not undone.
    cover->SetActive(false);
    if (onDone) onDone();
  });
}

void ScreenFade::ToBlack(engine::GameObject* cover, float seconds, std::function<void()> onDone) {
  engine::Image* image = CoverImage(cover);
  if (image == nullptr) {
    if (onDone) onDone();
    return;
  }
  cover->SetActive(true);
  // Touches are blocked from the first frame, while the cover is still clear. It stays active and
  // black afterwards.
  image->raycastTarget = true;
  image->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  Alpha(*image, 1.0f, seconds, std::move(onDone));
}

// The counter is held by reference across the waits, so it must outlive the sequence; the sprites
// are shared pointers taken by value and stay alive with it. A count of 0 or less ends at once.
engine::Sequence ScreenFade::Blink(int& count, engine::Image* title,
                                   std::shared_ptr<const engine::Sprite> white,
                                   std::shared_ptr<const engine::Sprite> black) {
  while (count > 0) {
    co_await engine::WaitSeconds{kBlinkStep};
    --count;
    if (title != nullptr) {
      const auto& picture = count % 2 == 0 ? white : black;
      if (picture) title->sprite = picture;
    }
  }
}

}  // namespace game
