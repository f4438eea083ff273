#pragma once

#include <string>

namespace game {

// Clock texts for whole seconds, for the count-down and count-up labels. Meant for non-negative
// counts; the counters never show a negative one.
class TimeExtension {
 public:
  // "HH:MM:SS": 7200 gives 02:00:00; hours grow past two digits (360000 gives 100:00:00).
  static std::string GetHourFormat(int second);
  // "MM:SS": 59 gives 00:59; minutes grow past two digits (6000 gives 100:00).
  static std::string GetMinuteFormat(int second);
  // Two digits at least: 5 gives 05.
  static std::string GetSecondFormat(int second);
};

}  // namespace game
