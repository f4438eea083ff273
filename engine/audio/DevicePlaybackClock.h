#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// Where the listener is in the mix of a device that pulls buffers on a thread of its own.
//
// Every pull stamps its wall time and the mix frames rendered so far. The frames just rendered
// wait behind `latencyFrames` still queued in the device (what SDL grants as its buffer), so at
// the stamp the listener hears the frame `latencyFrames + frames` behind the render; between
// pulls the heard frame moves on with the wall clock and never passes what was rendered, so a
// device that stops pulling (an underrun, a closed lid) stops the heard position too.
// Thread-safe without a lock on the device thread: it stamps under a sequence count that the
// game thread's reads retry on, so the callback never waits for a reader.
class DevicePlaybackClock {
 public:
  DevicePlaybackClock(int sampleRate, int latencyFrames);

  // Device thread: a buffer of `frames` was just rendered at `wallSeconds`; `renderedTotal`
  // includes it.
  void OnBufferRendered(double wallSeconds, std::int64_t renderedTotal, int frames);
  // Mix frames heard by `wallSeconds` (0 before the first buffer).
  double HeardFrames(double wallSeconds) const;
  void SetLatencyFrames(int frames);

 private:
  const int sampleRate_;
  std::atomic<int> latencyFrames_;
  // Odd while a stamp is being written; 0 before the first.
  std::atomic<std::uint64_t> sequence_{0};
  std::atomic<double> stampSeconds_{0.0};
  std::atomic<std::int64_t> renderedTotal_{0};
  std::atomic<int> bufferFrames_{0};
};

}  // namespace engine
