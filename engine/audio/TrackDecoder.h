#pragma once

#include <cstdint>

namespace engine {

// A sound file read piece by piece, for a TrackStream's decoder thread. Used on that thread only
// (after it is handed over), so an implementation needs no locking of its own.
class TrackDecoder {
 public:
  virtual ~TrackDecoder() = default;

  virtual int SampleRate() const = 0;
  virtual int Channels() const = 0;
  // The length the file's header gives, in frames at SampleRate().
  virtual std::int64_t Frames() const = 0;
  // Moves to `frame` of the file; false when the file can't go there.
  virtual bool Seek(std::int64_t frame) = 0;
  // Up to `frames` interleaved frames of Channels() channels into `out`; fewer only at the end of
  // the file or when it can't be read further (0: nothing more).
  virtual std::int64_t Read(float* out, std::int64_t frames) = 0;
};

}  // namespace engine
