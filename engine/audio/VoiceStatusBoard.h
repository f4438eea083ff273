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
// while it is being written; every access is sequentially consistent, so a read that saw the
// same even count before and after saw one whole post.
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
  struct Slot {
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
