/*
 * Runs the set-up of a match as coroutines and bar tweens that hand over to one another. FillTo
 * moves the bar and starts the next step on completion; Link waits a frame, makes one driver call
 * and on success calls FillTo again, until PlayGameStep3 starts the match. The tweens alone take
 * 4.5 + 5 * 0.5 = 7 s. A failure ends the chain by not scheduling what follows. Three of the steps
 * read the song index from the router anew, so it must not change while the panel loads.
 */
#include "screens/UILoadingControll.h"

#include <string>

#include "core/GameObject.h"
#include "core/Logger.h"
#include "match/UIGameplayControll.h"
#include "prefs/PreferenceStore.h"
#include "screens/UIControll.h"
#include "tween/TweenSystem.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

void UILoadingControll::Awake() {
  if (errorBackButton != nullptr) {
    errorBackButton->onClick.AddListener([this] { OnClickBackToMenu(); });
  }
}

void UILoadingControll::OnEnable() {
  if (errorPanel != nullptr) errorPanel->SetActive(false);
  if (prefs == nullptr) {
    Log().Error("UILoadingControll: no preference store; the match cannot be set up");
    Fail("start");
    return;
  }
  // A missing key reads as 0, so the very first showing takes this branch and returns before
  // FillTo; starting the chain as well would run the set-up a second time beside the driver's own.
  if (prefs->GetInt(kFirstTimeKey, 0) == 0) {
    Log().Info("RunHere3");
    prefs->SetInt(kFirstTimeKey, 1);
    if (fillBar != nullptr) fillBar->SetActive(false);
    return;
  }
  if (fillBar != nullptr) fillBar->SetActive(true);
  if (fill != nullptr) fill->SetFillAmount(0.0f);
  FillTo(0.2f, kFirstFillSeconds, [this] { StartSequence(LoadDataStep1()); });
}

// The coroutine outlives the call that made it, so step and next are taken by value and live in
// its frame. doneLine stays a bare pointer: pass a string literal.
engine::Sequence UILoadingControll::Link(std::function<bool()> step, const char* doneLine,
                                         float target, std::function<engine::Sequence()> next) {
  // The step is the link's wait: it runs once, on the frame after the link began.
  co_await engine::NextFrame{};
  // This test comes before step(), which lets the step lambdas use UIGameplayControll::Ins without
  // checking it themselves.
  if (UIGameplayControll::Ins == nullptr) {
    Log().Error("UILoadingControll: no match driver in the scene");
    Fail(doneLine);
    co_return;
  }
  if (!step()) {
    Fail(doneLine);
    co_return;
  }
  Log().Info(doneLine);
  FillTo(target, kStepFillSeconds, [this, next] { StartSequence(next()); });
}

engine::Sequence UILoadingControll::LoadDataStep1() {
  return Link([this] { return UIGameplayControll::Ins->GetDataSong(SongIndex()); },
              "done LoadStep1", 0.65f, [this] { return LoadDataStep2(); });
}

engine::Sequence UILoadingControll::LoadDataStep2() {
  return Link([] { return UIGameplayControll::Ins->SetDataSong(); }, "done LoadStep2", 0.7f,
              [this] { return LoadDataStep3(); });
}

engine::Sequence UILoadingControll::LoadDataStep3() {
  return Link([] { return UIGameplayControll::Ins->SetOtherVariable(); }, "done LoadStep3", 0.75f,
              [this] { return PlayGameStep1(); });
}

engine::Sequence UILoadingControll::PlayGameStep1() {
  return Link([] { return UIGameplayControll::Ins->SetDataPlayGame(); }, "done PlayGameStep1", 0.8f,
              [this] { return PlayGameStep2(); });
}

engine::Sequence UILoadingControll::PlayGameStep2() {
  return Link([this] { return UIGameplayControll::Ins->ResetVariable(SongIndex()); },
              "done PlayGameStep2", 1.0f, [this] { return PlayGameStep3(); });
}

engine::Sequence UILoadingControll::PlayGameStep3() {
  Log().Info("Start Step3");
  co_await engine::NextFrame{};
  UIGameplayControll* driver = UIGameplayControll::Ins;
  if (driver == nullptr) {
    Log().Error("UILoadingControll: no match driver in the scene");
    Fail("done PlayGameStep3 - PlayGame");
    co_return;
  }
  if (!driver->IsSongAudioReady()) {
    // A driver that has gone also ends the wait, which could otherwise go on for ever. The pointer
    // is read again afterwards, as the earlier one may no longer be valid.
    engine::WaitUntil decoded{[] {
      return UIGameplayControll::Ins == nullptr || UIGameplayControll::Ins->IsSongAudioReady();
    }};
    co_await decoded;
    driver = UIGameplayControll::Ins;
    if (driver == nullptr) co_return;
  }
  // Starting the match hides this panel, which ends the chain.
  if (!driver->StartPlayGame(SongIndex())) {
    Fail("done PlayGameStep3 - PlayGame");
    co_return;
  }
  Log().Info("done PlayGameStep3 - PlayGame");
}

void UILoadingControll::FillTo(float target, float seconds, std::function<void()> then) {
  if (fill == nullptr) {
    Log().Error("UILoadingControll: no fill image; the match cannot be set up");
    Fail("fill");
    return;
  }
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetEngine());
  // A tween left from an earlier showing would go on moving the same bar and start its own next
  // step on completion.
  tweens.KillTweensOf(*fill);
  engine::Image* image = fill;
  tweens
      .To(
          *image, [image] { return image->FillAmount(); },
          [image](float v) { image->SetFillAmount(v); }, target, seconds)
      .OnComplete([this, alive = LifeToken(), then = std::move(then)] {
        // The life token is tested first, because IsActiveAndEnabled may not be called on a panel
        // that has been destroyed. If the panel is merely hidden, the rest of the chain is
        // dropped.
        if (!alive.expired() && IsActiveAndEnabled()) then();
      });
}

// This reports but stops nothing, so callers return right after it. For a chain step, `link` is
// the log line that did not come: "done LoadStep2" when SetDataSong fails.
void UILoadingControll::Fail(const char* link) {
  Log().Error(std::string("UILoadingControll: the match set-up stopped before \"") + link +
              "\"; the song could not be loaded");
  if (errorText != nullptr) errorText->text = kSongFailedMessage;
  if (errorPanel != nullptr) errorPanel->SetActive(true);
}

void UILoadingControll::OnClickBackToMenu() {
  if (errorPanel != nullptr) errorPanel->SetActive(false);
  GetGameObject().SetActive(false);
  if (UIControll::Ins != nullptr) UIControll::Ins->ActiveHomeUI(true);
}

int UILoadingControll::SongIndex() const {
  return UIControll::Ins != nullptr ? UIControll::Ins->currentSongIndex : 0;
}

}  // namespace game
