/*
 * Checks the wait that FramePacer works out for a frame and how AppState filters focus reports and
 * quit requests.
 */
#include <gtest/gtest.h>

#include "sdl_video/AppState.h"
#include "sdl_video/FramePacer.h"

namespace {

TEST(FramePacer, WaitsOutTheRestOfTheFrameAndNeverCatchesUp) {
  struct Case {
    int fps;
    std::int64_t elapsedUs;
    std::int64_t waitUs;
  };
  // At 60 fps a frame is 16,666 whole microseconds, so 4,000 leaves 12,666. Late frames and rates
  // of 0 or below give 0.
  const Case cases[] = {{60, 4'000, 12'666},  {60, 16'666, 0}, {60, 50'000, 0},
                        {30, 10'000, 23'333}, {-1, 1'000, 0},  {0, 1'000, 0}};
  for (const Case& c : cases) {
    engine::FramePacer pacer;
    pacer.FrameStarted(1'000'000);
    EXPECT_EQ(pacer.WaitMicros(1'000'000 + c.elapsedUs, c.fps), c.waitUs)
        << c.fps << " fps after " << c.elapsedUs;
  }
}

TEST(AppState, ReportsFocusChangesOnlyAndKeepsTheFirstQuit) {
  engine::AppState app;
  std::vector<bool> heard;
  app.onFocusChanged.AddListener([&](bool f) { heard.push_back(f); });
  // Not heard, because the app already counts as focused.
  app.ReportFocus(true);
  app.ReportFocus(false);
  app.ReportFocus(false);
  app.ReportFocus(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  app.RequestQuit(3);
  app.RequestQuit(0);
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(app.ExitCode(), 3);
}

}  // namespace
