#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Component.h"
#include "profile/TimerType.h"

namespace engine {
class Text;
}

namespace game {

// A count-down label: shows the seconds left, one step per second of real time, and calls its
// finish callback when the count runs out. The counting sequence runs on the profile's component
// (DataManager::Ins), not on this one, so the count goes on while the timer's panel is hidden;
// it ends by itself if this timer is destroyed.
class Timer : public engine::Component {
 public:
  TimerType type = TimerType::second;
  // Taken from this object at the first count-down when not set.
  engine::Text* countDownText = nullptr;
  engine::SequenceHandle ieCountDown = 0;
  bool isStop = false;  // paused

  // Starts, or restarts, a count-down from `second`; only the newest count's callback is ever
  // called. A count of 0 or less calls `finish` before returning and leaves the label as it is.
  // Without the profile component there is nothing to run the count on: an error is logged and
  // nothing counts.
  void CountDown(int second, std::function<void()> finish);
  // Takes effect at the next step of the label.
  void AddSecond(int second) { currentSecond += second; }
  // true: ends the count for good without its callback. false: pauses once the second being
  // counted has passed.
  void StopCountDown(bool completely);
  void ContinueCountDown() { isStop = false; }
  void SetType(TimerType newType) { type = newType; }
  int CurrentSecond() const { return currentSecond; }

  static std::string GetCountDownFormat(int second, TimerType type);

 private:
  engine::Sequence CountDownSequence(std::function<void()> finish);

  int currentSecond = 0;
  // The component the running count belongs to, and whether it still exists.
  engine::Component* host_ = nullptr;
  std::weak_ptr<const void> hostLife_;
};

}  // namespace game
