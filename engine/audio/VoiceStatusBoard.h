#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "audio/VoiceState.h"

namespace engine {

// Where the render side's voices are, posted after every buffer for the game thread to read.
//
// One writer (the render side), which never waits, and readers on the game thread, which retry
// while a post is under way (a post is a few stores). Each slot is guarded by a count that is odd
// while it is being written. The fields are stored with release order after the count goes odd
// and loaded with acquire order, so a read that took any field from a later post sees the count
// move; a read that saw the same even count before and after saw one whole post, and everything
// the render side did before posting it. On x86 these are plain moves.
class VoiceStatusBoard {
 public:
  struct Post {
    std::uint64_t applied = 0;  // the last command the render side had applied
    std::int64_t frame = 0;
    std::int64_t startFrame = 0;
    std::uint32_t life = 0;  // 0: nothing posted yet
    std::uint32_t ends = 0;  // times the voice ran out of its clip
    VoiceState state = VoiceState::Stopped;
  };

  explicit VoiceStatusBoard(std::size_t slots);

  void Write(std::size_t slot, const Post& post);
  Post Read(std::size_t slot) const;

 private:
  // A line each, so that reading one voice never holds up the posting of its neighbour.
  struct alignas(64) Slot {
    std::atomic<std::uint64_t> version{0};
    std::atomic<std::uint64_t> applied{0};
    std::atomic<std::int64_t> frame{0};
    std::atomic<std::int64_t> startFrame{0};
    std::atomic<std::uint32_t> life{0};
    std::atomic<std::uint32_t> ends{0};
    std::atomic<VoiceState> state{VoiceState::Stopped};
  };
  static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

  std::unique_ptr<Slot[]> slots_;
};

}  // namespace engine
