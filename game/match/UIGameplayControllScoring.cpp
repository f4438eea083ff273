// The match driver's scoring: score, misses, accuracy, the health bar with its portraits, and
// the rating popups.
#include <array>
#include <cstdio>
#include <string>

#include "characters/AnimationKeys.h"
#include "characters/GameAnimationController.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "match/Accuracy.h"
#include "match/HealthStep.h"
#include "match/ObjectPooler.h"
#include "match/UIGameplayControll.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace game {

void UIGameplayControll::ShowScoreAndMisses() {
  if (textScoreAndMisses == nullptr) return;
  // Written over the text's own storage: a played note changes the line without allocating.
  std::array<char, 64> line{};
  const int length =
      std::snprintf(line.data(), line.size(), "Score : %d | Misses : %d", score_, misses_);
  textScoreAndMisses->text.assign(line.data(), static_cast<std::size_t>(length));
}

void UIGameplayControll::PlusScore(int s) {
  score_ += s;
  if (CurGameMode() == GameMode::PvP) {
    if (playerScorePvP != nullptr) playerScorePvP->text = std::to_string(score_);
  } else {
    ShowScoreAndMisses();
  }
}

void UIGameplayControll::PlusOpponentScore(int s) {
  opponentScore_ += s;
  if (opponentScorePvP != nullptr) opponentScorePvP->text = std::to_string(opponentScore_);
}

void UIGameplayControll::PlusMisses(int m) {
  misses_ += m;
  ShowScoreAndMisses();
}

void UIGameplayControll::CalculateAccuracy() {
  // Relative to the notes released so far: spawning runs a second ahead of play.
  const auto value = Accuracy::Compute(misses_, sumNote_);
  if (value) accuracy_ = *value;
  if (textAccuracy != nullptr) textAccuracy->text = Accuracy::Text(value);
}

engine::Slider* UIGameplayControll::Bar() const {
  return CurGameMode() == GameMode::PvP ? pvpSlider : slider;
}

void UIGameplayControll::SetIcons(bool playerHurt) {
  const bool pvp = CurGameMode() == GameMode::PvP;
  engine::Image* boy = pvp ? iconBoyPvP : iconBoy;
  engine::Image* opponent = pvp ? iconOpponentPvP : iconOpponent;
  if (boy != nullptr) boy->sprite = spriteBoy_[playerHurt ? 1 : 0];
  if (opponent != nullptr) opponent->sprite = spriteOpponent_[playerHurt ? 0 : 1];
}

void UIGameplayControll::PlusSlider(float sl) {
  engine::Slider* bar = Bar();
  if (bar == nullptr) {
    Log().Error("PlusSlider: the health bar is not wired");
    return;
  }
  // The value on screen, possibly part way through the previous step's animation.
  const HealthStep step = HealthStep::Plan(bar->Value(), sl, bar->MinValue(), bar->MaxValue());
  if (step.ignored) return;
  SetIcons(sl <= 0.0f);
  if (step.reachesMax) {
    if (GameAnimationController::Ins != nullptr) {
      GameAnimationController::Ins->SetCharacterAnim(CharacterType::boy, AnimationKeys::IDLE, true);
    }
    // No loss in the first four seconds of the match clock, nor once the win sequence runs:
    // touches are still judged then, but the song has been won.
    if (timer_ > 4.0f && !winSequenceStarted_) {
      if (CurGameMode() == GameMode::PvP) {
        LosePvP();
      } else {
        RecoverGame();
      }
    }
  }
  auto& tweens = engine::TweenSystem::Of(GetEngine());
  tweens.KillTweensOf(*bar);
  tweens.To(
      engine::TweenTarget(*bar), [bar] { return bar->Value(); },
      [bar](float v) { bar->SetValue(v); }, step.target, 0.5f);
}

void UIGameplayControll::Talking(const std::string& str) {
  if (objectPooler == nullptr || talkPos == nullptr) {
    Log().Error("Talking: the popup pool or the rating anchor is not wired");
    return;
  }
  engine::GameObject* popup = objectPooler->SpawnFromPool("talk", talkPos->Position(), 0.0f);
  if (popup == nullptr) {
    Log().Error("Talking: there is no \"talk\" pool");
    return;
  }
  popup->SetAsLastSibling();
  std::size_t index = 0;
  if (str == "sick") {
    index = 0;
  } else if (str == "good") {
    index = 1;
  } else if (str == "bad") {
    index = 2;
  } else if (str == "shit") {
    index = 3;
  } else {
    return;
  }
  auto* image = popup->GetComponent<engine::Image>();
  if (image != nullptr && index < talkSprite.size()) image->sprite = talkSprite[index];
}

}  // namespace game
