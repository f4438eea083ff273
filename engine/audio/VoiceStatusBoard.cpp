/*
 * Hands each voice's latest post from one writing thread to its readers without a lock. Write
 * raises the slot's count by two, odd in between, and Read copies the fields again until the count
 * is even and unchanged across the copy.
 */
#include "audio/VoiceStatusBoard.h"

namespace engine {

VoiceStatusBoard::VoiceStatusBoard(std::size_t slots) : slots_(std::make_unique<Slot[]>(slots)) {}

void VoiceStatusBoard::Write(std::size_t slot, const Post& post) {
  Slot& s = slots_[slot];
  constexpr auto kRelease = std::memory_order_release;
  const std::uint64_t version = s.version.load(std::memory_order_relaxed);
  // Relaxed is enough: the field stores after it are releases, so a reader that acquires one of
  // their values also sees this odd count.
  s.version.store(version + 1, std::memory_order_relaxed);
  s.applied.store(post.applied, kRelease);
  s.frame.store(post.frame, kRelease);
  s.startFrame.store(post.startFrame, kRelease);
  s.life.store(post.life, kRelease);
  s.ends.store(post.ends, kRelease);
  s.state.store(post.state, kRelease);
  s.version.store(version + 2, kRelease);
}

VoiceStatusBoard::Post VoiceStatusBoard::Read(std::size_t slot) const {
  const Slot& s = slots_[slot];
  Post post;
  std::uint64_t version = 0;
  constexpr auto kAcquire = std::memory_order_acquire;
  do {
    version = s.version.load(kAcquire);
    post.applied = s.applied.load(kAcquire);
    post.frame = s.frame.load(kAcquire);
    post.startFrame = s.startFrame.load(kAcquire);
    post.life = s.life.load(kAcquire);
    post.ends = s.ends.load(kAcquire);
    post.state = s.state.load(kAcquire);
  } while ((version & 1) != 0 || version != s.version.load(std::memory_order_relaxed));
  return post;
}

}  // namespace engine
