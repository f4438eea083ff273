#pragma once

// Counts what the calling thread does while a guard is alive: heap allocations and frees (this
// test binary replaces operator new and delete) and pthread mutex locks and condition-variable
// waits and signals, which std::mutex and std::condition_variable come down to. Other threads
// are not counted, nor is anything outside a guard's life. A ThreadSanitizer build counts no
// locks: its own wrappers must see every one.
class RenderGuard {
 public:
  struct Counts {
    int allocations = 0;
    int frees = 0;
    int locks = 0;
  };
  static constexpr bool kCountsLocks =
#if defined(__SANITIZE_THREAD__)
      false;
#else
      true;
#endif

  RenderGuard();
  ~RenderGuard();
  RenderGuard(const RenderGuard&) = delete;
  RenderGuard& operator=(const RenderGuard&) = delete;

  Counts Seen() const;
};
