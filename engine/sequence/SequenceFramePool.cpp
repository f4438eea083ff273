/*
 * Recycles coroutine frame memory through free lists, one per block size. Allocate pops a block or
 * makes one, and Stamp writes a weak reference to the lists in front of the frame. Free reads that
 * reference to choose between the lists and the heap.
 */
#include "sequence/SequenceFramePool.h"

#include <array>
#include <new>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Frames come in steps of 64 bytes up to 2 KiB; larger ones (rare) use the heap every time.
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;
// Each block starts with where it came from; the frame follows, aligned as operator new aligns.
constexpr std::size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

// Rounds frame plus header up to whole steps, counted from zero. With a 16 byte header, 100 bytes
// need 116, giving class 1 and a 128 byte block; 2032 is the largest pooled size.
std::size_t ClassOf(std::size_t size) {
  return (size + kHeader + kStep - 1) / kStep - 1;
}
}  // namespace

struct SequenceFramePool::Kept {
  std::array<std::vector<void*>, kClasses> blocks;
};

void* SequenceFramePool::Stamp(void* block, Origin origin) {
  static_assert(sizeof(Origin) <= kHeader, "the frame header holds the pool it came from");
  new (block) Origin(std::move(origin));
  return static_cast<char*>(block) + kHeader;
}

SequenceFramePool::SequenceFramePool() : kept_(std::make_shared<Kept>()) {}

// Only idle blocks are on the lists; frames still in use later find their weak reference expired
// and free themselves.
SequenceFramePool::~SequenceFramePool() {
  for (auto& blocks : kept_->blocks) {
    for (void* block : blocks) ::operator delete(block);
  }
}

void* SequenceFramePool::Allocate(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls >= kClasses) return AllocateUnpooled(size);
  std::vector<void*>& blocks = kept_->blocks[cls];
  void* block = nullptr;
  if (blocks.empty()) {
    block = ::operator new((cls + 1) * kStep);
  } else {
    block = blocks.back();
    blocks.pop_back();
  }
  return Stamp(block, kept_);
}

void* SequenceFramePool::AllocateUnpooled(std::size_t size) {
  return Stamp(::operator new(size + kHeader), {});
}

void SequenceFramePool::Free(void* frame, std::size_t size) {
  void* block = static_cast<char*>(frame) - kHeader;
  auto* origin = static_cast<Origin*>(block);
  const std::shared_ptr<Kept> kept = origin->lock();
  // The reference was constructed in place, so it is destroyed by hand before the block is freed
  // or stamped again.
  origin->~Origin();
  const std::size_t cls = ClassOf(size);
  if (kept == nullptr || cls >= kClasses) {
    ::operator delete(block);
    return;
  }
  kept->blocks[cls].push_back(block);
}

std::size_t SequenceFramePool::KeptFrames() const {
  std::size_t count = 0;
  for (const auto& blocks : kept_->blocks) count += blocks.size();
  return count;
}

}  // namespace engine
