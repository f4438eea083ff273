/*
 * Clears the screenshot time when it is reached, so it fires once.
 */
#include "RunSchedule.h"

namespace singback {

bool RunSchedule::TakeScreenshotDue(double now) {
  if (!screenshotAt_ || !Reached(now, *screenshotAt_)) return false;
  screenshotAt_.reset();
  return true;
}

}  // namespace singback
