#include "script/SongClock.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"

namespace game {

namespace {
// A running clock never goes back by this much, even corrected towards the music: it restarted.
constexpr float kRestartJump = 0.5f;

bool Shown(const engine::GameObject* panel) {
  return panel != nullptr && panel->ActiveInHierarchy();
}
}  // namespace

void SongClock::Update(engine::Engine& engine) {
  const UIGameplayControll* match = UIGameplayControll::Ins;
  const std::int64_t tick = engine.GetTime().tickCount;
  const std::int64_t ticks = tick - lastTick_;
  lastTick_ = tick;
  if (match == nullptr || !match->GetGameObject().ActiveInHierarchy()) {
    state_ = State::None;
    started_ = false;
    return;
  }
  seenMatch_ = true;
  if (Shown(match->LoadingUI)) {
    state_ = State::Starting;
    started_ = false;
    return;
  }
  if (match->isPlayGame) {
    if (!started_ || match->Timer() < seconds_ - kRestartJump) {
      started_ = true;
      winStartsAtStart_ = match->WinGameStarts();
    }
    seconds_ = match->Timer();
    state_ = State::Running;
    return;
  }
  if (!started_) {
    state_ = State::Starting;
    return;
  }
  state_ = State::Running;
  const bool lastNotesFalling = match->WinGameStarts() > winStartsAtStart_ &&
                                !Shown(match->PauseUI) && !Shown(match->RecoverUI) &&
                                !Shown(match->RetryUI) && !Shown(match->losePvP);
  if (!lastNotesFalling) return;
  // Added tick by tick in single precision, as the match adds to its own clock.
  const float step = engine.GetTime().fixedDeltaTime;
  for (std::int64_t i = 0; i < ticks; ++i) seconds_ += step;
}

}  // namespace game
