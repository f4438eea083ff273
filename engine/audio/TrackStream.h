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
// mixer into a ring of blocks, each tagged with the track frame it starts at and the request it
// was decoded for, so the mixer takes exactly the frames its voice is at and drops whatever does
// not belong there (blocks left from before a seek). Memory stays at the ring's ~1.4 s, whatever
// the song's length.
//
// Threading: one producer, the decoder thread, and one consumer, which calls Cue and MixInto:
// the mixer's render (the device thread) while its voice may play the stream, the game thread
// while the mixer knows it does not (see AudioMixer). While the render side has the stream, the
// game thread only announces where the voice is going (Announce), so decoding starts at once,
// ahead of the mixer command that takes the voice there. Between the threads there are only
// atomics: the ring's two block counters, the request and the counters. The consumer never
// allocates, waits or locks. The decoder polls for requests every few milliseconds and is woken
// at once by an Announce or a Wake.
//
// In steady play the decoder stays kBlocks ahead; the ring has kReadyBlocks more, so the first
// blocks of an announced seek always have room, even while the consumer still holds the blocks
// it plays until the command arrives (or is not pulling at all): Ready() never waits for it.
//
// Frames the voice reaches before they are decoded play as silence, never as stale samples;
// each such underrun is counted, and the sound comes back with a short fade-in so it doesn't
// click in.
class TrackStream {
 public:
  static constexpr int kBlockFrames = 1024;
  static constexpr int kBlocks = 48;       // ~1 s ahead at 48 kHz
  static constexpr int kReadyBlocks = 16;  // ~0.34 s decoded counts as ready to play
  static constexpr int kSlots = kBlocks + kReadyBlocks;
  static constexpr int kFadeInFrames = 96;

  // Starts decoding from the first frame at once.
  TrackStream(std::unique_ptr<TrackDecoder> decoder, int deviceRate);
  ~TrackStream();
  TrackStream(const TrackStream&) = delete;
  TrackStream& operator=(const TrackStream&) = delete;

  // The length at the device rate, from the file's header.
  std::int64_t Frames() const { return frames_; }

  // Any thread (the game's, ahead of a mixer command): decoding moves to `frame` now. The
  // consumer's next Cue to `frame` takes what it decoded; the blocks it plays meanwhile stay.
  void Announce(std::int64_t frame);
  // Consumer side. The next MixInto starts at `frame`: it takes an announcement of `frame` made
  // since its last request, or else asks for `frame` itself unless it is there already; either
  // way the blocks decoded for older requests are dropped. True when it asked: the decoder looks
  // within a few milliseconds, or at once after a Wake.
  bool Cue(std::int64_t frame);
  // Any thread but the device's (it may wait on the decoder's lock): the decoder looks now.
  void Wake() { nap_.notify_one(); }
  // Adds frames [frame, frame + frames) times `gain` to interleaved stereo `out` (nullptr: only
  // moves on). A jump from where the last call ended cues the new place.
  void MixInto(std::int64_t frame, float* out, int frames, float gain);

  // The mixer's bookkeeping on the game thread, never read by the other two threads.
  // Whether a mixer voice plays this stream (it has one reader).
  bool claimed = false;
  // Where the consumer will be once the mixer has applied every command sent so far, or
  // kMoving while a voice plays it: a command that cues it there needs no new request.
  static constexpr std::int64_t kMoving = -1;
  std::int64_t parkedAt = 0;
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
  // Consumer: frees the blocks decoded for requests before the one it reads, so the decoder has
  // room at once. They lie at the front: the decoder serves requests in order.
  void DropStale();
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

  // Consumer state.
  std::int64_t next_ = 0;
  std::uint64_t wantSeq_ = 0;  // the request it reads: blocks decoded for older ones are stale
  bool dry_ = false;
  int fadeIn_ = 0;

  int reported_ = 0;  // game thread

  std::atomic<bool> stop_{false};
  std::mutex napMutex_;
  std::condition_variable nap_;
  std::thread thread_;  // last: starts once everything above is made
};

}  // namespace engine
