#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// A ring of fixed capacity between one producer thread and one consumer thread. Made once, it
// never allocates, locks or waits: the two sides meet only in two counters. The producer stages
// items and makes them visible together with Commit, so a batch arrives whole or not at all.
// Items are plain data, so taking one out frees nothing.
template <typename T>
class SpscQueue {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  // Room for at least `capacity` items.
  explicit SpscQueue(std::size_t capacity)
      : slots_(std::bit_ceil(capacity)), mask_(slots_.size() - 1) {}
  SpscQueue(const SpscQueue&) = delete;
  SpscQueue& operator=(const SpscQueue&) = delete;

  std::size_t Capacity() const { return slots_.size(); }

  // Producer: slots left for staging.
  std::size_t Free() const {
    return slots_.size() -
           static_cast<std::size_t>(staged_ - head_.load(std::memory_order_acquire));
  }
  // Producer: false, staging nothing, when the ring is full.
  bool Stage(const T& item) {
    if (Free() == 0) return false;
    slots_[staged_ & mask_] = item;
    ++staged_;
    return true;
  }
  // Producer: everything staged so far becomes visible to the consumer.
  void Commit() { tail_.store(staged_, std::memory_order_release); }

  // Consumer: the oldest committed item, or false when there is none.
  bool Pop(T& item) {
    const std::uint64_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    item = slots_[head & mask_];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

 private:
  std::vector<T> slots_;
  const std::size_t mask_;
  alignas(64) std::atomic<std::uint64_t> head_{0};  // taken by the consumer
  alignas(64) std::atomic<std::uint64_t> tail_{0};  // committed by the producer
  std::uint64_t staged_ = 0;                        // producer only
};

}  // namespace engine
