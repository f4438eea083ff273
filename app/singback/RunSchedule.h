#pragma once

#include <optional>

#include "LaunchOptions.h"

namespace singback {

// The timed asks of the command line (a screenshot at a time, quitting after a time), checked
// once per frame against the loop's clock: real seconds since start, which headless is the sum
// of the fixed frame steps. Real rather than game time, so that a paused match (time scale 0)
// still reaches its quit time. A time counts as reached within half a 60 Hz frame, so that
// "1 second" is the 60th frame even though frame steps are rounded to microseconds.
class RunSchedule {
 public:
  explicit RunSchedule(const LaunchOptions& options)
      : screenshotAt_(options.screenshotAtSeconds), quitAfter_(options.quitAfterSeconds) {}

  // True on the first frame at or past the screenshot time, never again.
  bool TakeScreenshotDue(double now);
  bool QuitDue(double now) const { return quitAfter_ && Reached(now, *quitAfter_); }

 private:
  static bool Reached(double now, double at) { return now + kTolerance >= at; }
  static constexpr double kTolerance = 0.5 / 60.0;

  std::optional<double> screenshotAt_;
  std::optional<double> quitAfter_;
};

}  // namespace singback
