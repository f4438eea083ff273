#include "profile/Timer.h"

#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/DataManager.h"
#include "profile/TimeExtension.h"
#include "ui/Text.h"

namespace game {

void Timer::CountDown(int second, std::function<void()> finish) {
  if (countDownText == nullptr) countDownText = GetGameObject().GetComponent<engine::Text>();
  currentSecond = second;
  StopCountDown(true);
  DataManager* profile = DataManager::Ins;
  if (profile == nullptr) {
    Log().Error("Timer on \"" + GetGameObject().Name() +
                "\": no player profile to run the count-down on; nothing counts");
    return;
  }
  host_ = profile;
  hostLife_ = profile->LifeToken();
  ieCountDown = 0;
  // The sequence runs at once up to its first wait; a count that is already over ends inside this
  // call, so its handle must not be kept.
  const engine::SequenceHandle handle =
      profile->StartSequence(CountDownSequence(std::move(finish)));
  if (profile->IsRunning(handle)) ieCountDown = handle;
}

void Timer::StopCountDown(bool completely) {
  if (!completely) {
    isStop = true;
    return;
  }
  if (ieCountDown != 0 && !hostLife_.expired()) host_->StopSequence(ieCountDown);
  ieCountDown = 0;
}

std::string Timer::GetCountDownFormat(int second, TimerType type) {
  switch (type) {
    case TimerType::hour:
      return TimeExtension::GetHourFormat(second);
    case TimerType::minute:
      return TimeExtension::GetMinuteFormat(second);
    case TimerType::second:
      break;
  }
  return std::to_string(second);
}

engine::Sequence Timer::CountDownSequence(std::function<void()> finish) {
  // The timer may be destroyed while its count runs on the profile; every resumption checks.
  const std::weak_ptr<const void> alive = LifeToken();
  // Waits capture only plain pointers: the frame outlives them, and this compiler mishandles
  // owning captures in the operand of a suspended co_await.
  const std::weak_ptr<const void>* life = &alive;
  while (currentSecond > 0) {
    if (countDownText != nullptr) countDownText->text = GetCountDownFormat(currentSecond, type);
    --currentSecond;
    co_await engine::WaitRealtime{1.0f};
    if (alive.expired()) co_return;
    engine::WaitUntil condition{[this, life] { return life->expired() || !isStop; }};
    co_await condition;
    if (alive.expired()) co_return;
  }
  ieCountDown = 0;
  if (finish) finish();
}

}  // namespace game
