#include "audio/DevicePlaybackClock.h"

#include <algorithm>

namespace engine {

DevicePlaybackClock::DevicePlaybackClock(int sampleRate, int latencyFrames)
    : sampleRate_(sampleRate), latencyFrames_(latencyFrames) {}

void DevicePlaybackClock::OnBufferRendered(double wallSeconds, std::int64_t renderedTotal,
                                           int frames) {
  std::lock_guard lock(mutex_);
  stamped_ = true;
  stampSeconds_ = wallSeconds;
  renderedTotal_ = renderedTotal;
  bufferFrames_ = frames;
}

double DevicePlaybackClock::HeardFrames(double wallSeconds) const {
  std::lock_guard lock(mutex_);
  if (!stamped_) return 0.0;
  const auto rendered = static_cast<double>(renderedTotal_);
  const double atStamp = rendered - static_cast<double>(latencyFrames_ + bufferFrames_);
  const double since = std::max(0.0, wallSeconds - stampSeconds_) * sampleRate_;
  return std::max(0.0, std::min(atStamp + since, rendered));
}

void DevicePlaybackClock::SetLatencyFrames(int frames) {
  std::lock_guard lock(mutex_);
  latencyFrames_ = frames;
}

}  // namespace engine
