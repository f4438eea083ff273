#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/TrackDecoder.h"
#include "audio/TrackReader.h"

namespace engine {

// A song track decoded while it plays. A decoder thread of its own reads the file ahead of the
// mixer into a ring of blocks, each tagged with the track frame it starts at, so the mixer takes
// exactly the frames its voice is at and drops whatever does not belong there (blocks left from
// before a seek). Memory stays at the ring's ~1.4 s, whatever the song's length.
//
// Threading: one producer, the decoder thread, and one consumer, the mixer, which calls Cue and
// MixInto only under its own mutex (Cue from the game thread's commands, MixInto from the device
// thread's render). Between the two sides there are only atomics: the ring's two block counters,
// the seek request and the counters. The consumer never allocates, waits or locks; the decoder
// polls for requests from the consumer every few milliseconds, and is woken at once by a Cue.
//
// Frames the voice reaches before they are decoded play as silence, never as stale samples;
// each such underrun is counted, and the sound comes back with a short fade-in so it doesn't
// click in.
class TrackStream {
 public:
  static constexpr int kBlockFrames = 1024;
  static constexpr int kBlocks = 64;       // ~1.4 s ahead at 48 kHz
  static constexpr int kReadyBlocks = 16;  // ~0.34 s decoded counts as ready to play
  static constexpr int kFadeInFrames = 96;

  // Starts decoding from the first frame at once.
  TrackStream(std::unique_ptr<TrackDecoder> decoder, int deviceRate);
  ~TrackStream();
  TrackStream(const TrackStream&) = delete;
  TrackStream& operator=(const TrackStream&) = delete;

  // The length at the device rate, from the file's header.
  std::int64_t Frames() const { return frames_; }

  // Consumer side, under the mixer's mutex. The next MixInto starts at `frame`: decoding moves
  // there now unless it is there already.
  void Cue(std::int64_t frame);
  // Adds frames [frame, frame + frames) times `gain` to interleaved stereo `out` (nullptr: only
  // moves on). A jump from where the last call ended cues the new place.
  void MixInto(std::int64_t frame, float* out, int frames, float gain);
  // Whether a mixer voice plays this stream (it has one reader).
  bool claimed = false;
  // Whether the voice loops: the decoder then goes on from the first frame after the last, so
  // the wrap plays from the ring like any other frame, with no seek, gap or fade at the loop.
  void SetLooping(bool looping) { looping_.store(looping, std::memory_order_relaxed); }

  // Any thread. Decoded from the last cue for kReadyBlocks, or to the end of the file.
  bool Ready() const;
  // Underruns so far and the silent frames they cost.
  int Underruns() const { return underruns_.load(std::memory_order_relaxed); }
  std::int64_t UnderrunFrames() const { return underrunFrames_.load(std::memory_order_relaxed); }
  // Game thread: underruns since the last call.
  int TakeNewUnderruns() {
    const int all = Underruns();
    const int fresh = all - reported_;
    reported_ = all;
    return fresh;
  }
  // The file gave out before its header's length, or could not seek.
  bool ReadFailed() const { return readFailed_.load(std::memory_order_relaxed); }

 private:
  struct Block {
    std::int64_t start = 0;  // track frame of the block's first frame
    int frames = 0;
    std::uint64_t seq = 0;  // the request it was decoded for
  };
  // A request is a sequence number and a frame in one word, so the decoder never reads half of
  // one that the game thread and the device thread both write.
  static constexpr int kFrameBits = 40;
  static std::uint64_t Seq(std::uint64_t request) { return request >> kFrameBits; }
  static std::int64_t FrameOf(std::uint64_t request) {
    return static_cast<std::int64_t>(request & ((std::uint64_t{1} << kFrameBits) - 1));
  }

  // Asks the decoder to move to `frame`; the request's sequence number.
  std::uint64_t Request(std::int64_t frame);
  // Consumer: frees the ring of what it holds, which a new request has made stale, so the
  // decoder has room at once.
  void DropAll();
  void Run();
  // Decoder thread: waits a little, or until woken.
  void Nap();

  TrackReader reader_;  // decoder thread only, after construction
  const std::int64_t frames_;
  std::vector<Block> blocks_;
  std::vector<float> samples_;
  std::atomic<std::uint64_t> written_{0};  // blocks published, only the decoder adds
  std::atomic<std::uint64_t> read_{0};     // blocks released, only the consumer adds
  std::atomic<std::uint64_t> request_{0};
  std::atomic<std::uint64_t> ready_{0};  // 1 + the sequence decoded far enough; 0: none
  std::atomic<int> underruns_{0};
  std::atomic<std::int64_t> underrunFrames_{0};
  std::atomic<bool> readFailed_{false};
  std::atomic<bool> looping_{false};

  // Consumer state (under the mixer's mutex).
  std::int64_t next_ = 0;
  std::uint64_t wantSeq_ = 0;  // blocks decoded for older requests are stale
  bool dry_ = false;
  int fadeIn_ = 0;

  int reported_ = 0;  // game thread

  std::atomic<bool> stop_{false};
  std::mutex napMutex_;
  std::condition_variable nap_;
  std::thread thread_;  // last: starts once everything above is made
};

}  // namespace engine
