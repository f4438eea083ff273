#pragma once

#include <cstddef>
#include <memory>

namespace engine {

// Memory for the coroutine frames of sequences, kept for reuse: a component that runs the same
// sequence again and again (a note's wait at its button, a delayed call) allocates its frame
// once, then reuses it. Each frame remembers where it came from, so one that outlives its pool
// (a Sequence object kept past its engine) still goes back to the heap correctly. Used from the
// loop's thread only, like the rest of the engine.
class SequenceFramePool {
 public:
  SequenceFramePool();
  SequenceFramePool(const SequenceFramePool&) = delete;
  SequenceFramePool& operator=(const SequenceFramePool&) = delete;
  ~SequenceFramePool();

  void* Allocate(std::size_t size);
  // A frame from the heap, for sequences that belong to no component.
  static void* AllocateUnpooled(std::size_t size);
  // Gives back a frame from either of the above; `size` is what was asked for.
  static void Free(void* frame, std::size_t size);

  // Frames kept for reuse (tests).
  std::size_t KeptFrames() const;

 private:
  struct Kept;
  using Origin = std::weak_ptr<Kept>;  // held in front of each frame; empty: from the heap
  static void* Stamp(void* block, Origin origin);
  std::shared_ptr<Kept> kept_;
};

}  // namespace engine
