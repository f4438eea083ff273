/*
 * Presses the lane's button through TouchDown when a player note enters this trigger, for a share
 * hitRate of the notes.
 */
#include "match/ArrowAutoPlayControll.h"

#include "core/GameObject.h"
#include "core/Random.h"
#include "match/ArrowButtonControll.h"
#include "match/ButtonAnimator.h"
#include "match/GameplayArrowControll.h"
#include "match/UIGameplayControll.h"
#include "physics2d/Collider2D.h"
#include "profile/Constants.h"

namespace game {

void ArrowAutoPlayControll::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.GetGameObject().CompareTag(Constants::TAG_ARROW) || mainControll == nullptr) return;
  // Drawn from the match's own numbers, so a seeded auto-play match repeats exactly.
  engine::Random& random =
      UIGameplayControll::Ins != nullptr ? UIGameplayControll::Ins->MatchRandom() : Rng();
  // At 1 the test is skipped without a draw, so the random sequence is left untouched.
  if (hitRate < 1.0f && random.Range(0.0f, 1.0f) >= hitRate) return;
  mainControll->TouchDown();
  if (ButtonAnim != nullptr) ButtonAnim->Play("Pressed");
  const auto* note = other.GetGameObject().GetComponent<GameplayArrowControll>();
  // A hold stays pressed until the button's PlayerLineEntered ends it.
  if (note != nullptr && !note->IsLongNote()) {
    mainControll->TouchUp();
    // Only the button's animation waits; the touch itself has ended already.
    Invoke(releaseDelay, [this] { ChangeAnim(); });
  }
}

void ArrowAutoPlayControll::ChangeAnim() {
  if (ButtonAnim != nullptr) ButtonAnim->Play("Normal");
}

}  // namespace game
