#include "match/LaneLayout.h"

#include <algorithm>

namespace game {

namespace {

// The songs scroll at 1.2 to 2.6: 964 to 1202 pixels a second, so even the fastest note is on
// screen for 0.8 s of its second (the row sits 150 pixels up a 1080-pixel canvas).
constexpr float kSlowest = 880.0f;
constexpr float kFastest = 1215.0f;
float ScreenSpeedAt(float chartSpeed) {
  return std::clamp(760.0f + 170.0f * chartSpeed, kSlowest, kFastest);
}

// A hold line as long as a head falls in its hold's milliseconds, so a hold lasts what the chart
// says. The note's own units are 0.01 / 0.685 world units, its line drawn 68.5 times larger.
constexpr float kNoteUnit = 0.01f / 0.685f;
constexpr float kLineScale = 68.5f;

}  // namespace

LaneLayout LaneLayout::For(float chartSpeed) {
  LaneLayout layout;
  const float speed = chartSpeed > 0.05f ? chartSpeed : 0.05f;
  layout.chartSpeed = speed;
  layout.screenSpeed = ScreenSpeedAt(speed);
  layout.markerScale = layout.screenSpeed / (kMarkerUnitsPerSpeed * speed);
  layout.noteFactor = layout.screenSpeed / (kPixelsPerWorldUnit * speed);
  const float worldPerMs = layout.screenSpeed / kPixelsPerWorldUnit / 1000.0f;
  layout.deltaLineColliderPos = worldPerMs / kNoteUnit;
  layout.lineHeightRatio = layout.deltaLineColliderPos / kLineScale;
  layout.buttonAreaHeight = 2.0f * kHitWindow * layout.screenSpeed - kHeadHeight;
  return layout;
}

}  // namespace game
