/*
 * Runs the count as a sequence whose handle is kept, so a new start ends the old loop first and
 * two loops never advance the same count.
 */
#include "profile/CountUpTimerControll.h"

#include "profile/TimeExtension.h"
#include "ui/Text.h"

namespace game {

void CountUpTimerControll::StartCount() {
  StopCount();
  countDown = StartSequence(CountUp());
}

void CountUpTimerControll::StopCount() {
  if (countDown != 0) StopSequence(countDown);
  // Zero marks "nothing running", which makes a repeated stop harmless.
  countDown = 0;
}

engine::Sequence CountUpTimerControll::CountUp() {
  countedSecond = 0;
  if (countText != nullptr) countText->text = "00:00";
  while (true) {
    co_await engine::WaitRealtime{1.0f};
    ++countedSecond;
    if (countText != nullptr) countText->text = TimeExtension::GetMinuteFormat(countedSecond);
  }
}

}  // namespace game
