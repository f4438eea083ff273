#pragma once

namespace game {

// The label format of a count-down: "HH:MM:SS", "MM:SS", or the plain number of seconds.
enum class TimerType { hour = 0, minute = 1, second = 2 };

}  // namespace game
