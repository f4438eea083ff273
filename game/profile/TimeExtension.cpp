/*
 * Builds clock texts by splitting a count of seconds with integer division and remainder, then
 * joining the parts with colons.
 */
#include "profile/TimeExtension.h"

namespace game {

namespace {

std::string TwoDigits(int value, bool pad) {
  return (pad ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string TimeExtension::GetHourFormat(int second) {
  // 3725 splits into 1, 2 and 5 and gives 01:02:05. Hours take a leading zero up to 35999, which
  // is 09:59:59.
  const int hours = second / 3600;
  const int minutes = second % 3600 / 60;
  const int seconds = second % 60;
  return TwoDigits(hours, second <= 35999) + ":" + TwoDigits(minutes, minutes <= 9) + ":" +
         TwoDigits(seconds, seconds <= 9);
}

std::string TimeExtension::GetMinuteFormat(int second) {
  const int minutes = second / 60;
  const int seconds = second % 60;
  return TwoDigits(minutes, second < 600) + ":" + TwoDigits(seconds, seconds <= 9);
}

std::string TimeExtension::GetSecondFormat(int second) {
  return TwoDigits(second, second <= 9);
}

}  // namespace game
