#include "match/UIRecoverControll.h"

#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "match/UIGameplayControll.h"
#include "panels/RewardedVideo.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

void Show(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

void ShowFloor(engine::Text* text, float value) {
  if (text != nullptr) text->text = std::to_string(static_cast<int>(std::floor(value)));
}

}  // namespace

void UIRecoverControll::OnEnable() {
  Show(recoverObject, true);
  Show(time3s != nullptr ? &time3s->GetGameObject() : nullptr, false);
  if (txt != nullptr) txt->text = "6";
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetEngine());
  OnEnableTween = tweens.Value(6.0f, 0.0f, 7.0f, [this](float value) { ShowFloor(txt, value); })
                      .SetTarget(*this)
                      .OnComplete([this] { GiveUp(); });
  if (FillCircle != nullptr) {
    FillCircle->SetFillAmount(1.0f);
    engine::Image* ring = FillCircle;
    fillCircleTween = tweens
                          .To(
                              *ring, [ring] { return ring->FillAmount(); },
                              [ring](float fill) { ring->SetFillAmount(fill); }, 0.0f, 7.0f)
                          .SetTarget(*this);
  }
}

void UIRecoverControll::WatchVideo() {
  // The video outlasts the countdown, and game time runs on under it: without the pause a
  // watched video would find the game-over panel already up and the revival lost. Paused
  // before the show, as a video that fails to open reports its end from inside the call.
  OnEnableTween.Pause();
  fillCircleTween.Pause();
  const bool shown = RewardedVideo::ShowOrNotice(
      [this](int) {
        OnEnableTween.Kill();
        fillCircleTween.Kill();
        StartSequence(Watch());
        if (gameplay != nullptr) gameplay->showAds = false;
      },
      "watchvideorecover", Log(), [this] { Countdown(); });
  // No video: the countdown keeps running under the notice.
  if (!shown) Countdown();
}

// Closed before its end the video pays nothing: the offer counts on from where it stood, so
// the timeout still ends it. After a reward both tweens are gone and this does nothing.
void UIRecoverControll::Countdown() {
  OnEnableTween.Play();
  fillCircleTween.Play();
}

void UIRecoverControll::NoThank() {
  OnEnableTween.Kill();
  fillCircleTween.Kill();
  GiveUp();
}

engine::Sequence UIRecoverControll::Watch() {
  Show(recoverObject, false);
  Show(time3s != nullptr ? &time3s->GetGameObject() : nullptr, true);
  if (time3s != nullptr) time3s->text = "3";
  co_await engine::WaitSeconds{2.0f};
  ShowFloor(time3s, 4.0f);  // the count's first value, before its first step
  engine::TweenSystem::Of(GetEngine())
      .Value(4.0f, 1.0f, 2.0f, [this](float value) { ShowFloor(time3s, value); })
      .SetTarget(*this)
      .OnComplete([this] {
        if (gameplay != nullptr) {
          gameplay->RecoveredGame();
        } else {
          Log().Error("UIRecoverControll: no match driver is wired; the match cannot go on");
        }
      });
}

void UIRecoverControll::GiveUp() {
  if (gameplay != nullptr) {
    gameplay->RetryGame();
  } else {
    Log().Error("UIRecoverControll: no match driver is wired; no game-over panel");
  }
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("lose");
}

}  // namespace game
