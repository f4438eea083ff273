/*
 * Estimates which mix frame is being heard from the last buffer's stamp, the queue behind it and
 * the wall time since.
 */
#include "audio/DevicePlaybackClock.h"

#include <algorithm>

namespace engine {

DevicePlaybackClock::DevicePlaybackClock(int sampleRate, int latencyFrames)
    : sampleRate_(sampleRate), latencyFrames_(latencyFrames) {}

// Every access is sequentially consistent: a read whose count is even and unchanged around it
// saw one whole stamp.
void DevicePlaybackClock::OnBufferRendered(double wallSeconds, std::int64_t renderedTotal,
                                           int frames) {
  // Load and store are separate steps, not one atomic increment, so only one thread may stamp.
  const std::uint64_t sequence = sequence_.load();
  sequence_.store(sequence + 1);
  stampSeconds_.store(wallSeconds);
  renderedTotal_.store(renderedTotal);
  bufferFrames_.store(frames);
  sequence_.store(sequence + 2);
}

double DevicePlaybackClock::HeardFrames(double wallSeconds) const {
  double stamp = 0.0;
  std::int64_t renderedTotal = 0;
  int frames = 0;
  std::uint64_t sequence = 0;
  do {
    sequence = sequence_.load();
    stamp = stampSeconds_.load();
    renderedTotal = renderedTotal_.load();
    frames = bufferFrames_.load();
  } while ((sequence & 1) != 0 || sequence != sequence_.load());
  if (sequence == 0) return 0.0;
  const auto rendered = static_cast<double>(renderedTotal);
  // At 48000 Hz with latency 1024, a 512-frame buffer and 4800 rendered, this is 3264. Ten
  // milliseconds later the result is 3744, and from 32 ms on it stays at 4800.
  const double atStamp = rendered - static_cast<double>(latencyFrames_.load() + frames);
  // A caller's time may precede the stamp; that counts as no time passed.
  const double since = std::max(0.0, wallSeconds - stamp) * sampleRate_;
  return std::max(0.0, std::min(atStamp + since, rendered));
}

void DevicePlaybackClock::SetLatencyFrames(int frames) {
  latencyFrames_.store(frames);
}

}  // namespace engine
