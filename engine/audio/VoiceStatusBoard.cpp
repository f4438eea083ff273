#include "audio/VoiceStatusBoard.h"

namespace engine {

VoiceStatusBoard::VoiceStatusBoard(std::size_t slots) : slots_(std::make_unique<Slot[]>(slots)) {}

void VoiceStatusBoard::Write(std::size_t slot, const Post& post) {
  Slot& s = slots_[slot];
  const std::uint64_t version = s.version.load();
  s.version.store(version + 1);
  s.applied.store(post.applied);
  s.frame.store(post.frame);
  s.startFrame.store(post.startFrame);
  s.life.store(post.life);
  s.ends.store(post.ends);
  s.state.store(post.state);
  s.version.store(version + 2);
}

VoiceStatusBoard::Post VoiceStatusBoard::Read(std::size_t slot) const {
  const Slot& s = slots_[slot];
  Post post;
  std::uint64_t version = 0;
  do {
    version = s.version.load();
    post.applied = s.applied.load();
    post.frame = s.frame.load();
    post.startFrame = s.startFrame.load();
    post.life = s.life.load();
    post.ends = s.ends.load();
    post.state = s.state.load();
  } while ((version & 1) != 0 || version != s.version.load());
  return post;
}

}  // namespace engine
