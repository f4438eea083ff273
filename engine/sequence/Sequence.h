#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "sequence/SequenceFramePool.h"

namespace engine {

class Component;
struct Time;

// The frame pool of the engine `owner` belongs to, or the heap when it is on no object yet.
void* AllocateSequenceFrame(const Component& owner, std::size_t size);

// A lambda's closure is incomplete inside its own body, where a coroutine lambda asks for its
// frame: such a sequence is no component's.
template <class T>
concept CompleteType = requires {
  sizeof(T);
};
template <class T>
concept ComponentType = CompleteType<T> && std::is_base_of_v<Component, std::remove_cv_t<T>>;

// Identifies a running sequence for StopSequence / IsRunning. 0 is "none".
using SequenceHandle = std::uint64_t;

// What a suspended sequence waits for. Checked by the scheduler once per frame, after the
// frame's updates; a wait set in frame F is never satisfied before frame F + 1.
struct SequenceWait {
  enum class Kind { None, GameTime, RealTime, Until, NextFrame };
  Kind kind = Kind::None;
  double until = 0.0;                                // game or real seconds
  const std::function<bool()>* predicate = nullptr;  // the awaited WaitUntil's, not owned
  std::int64_t setInFrame = 0;
};

// Awaitables for use inside a Sequence.
struct WaitSeconds {
  float seconds;
};
struct WaitRealtime {
  float seconds;
};
// Awaited as a named local only:
//   engine::WaitUntil loaded{[this] { return IsLoaded(); }};
//   co_await loaded;
// GCC 12 destroys the temporaries of a co_await expression twice, so a predicate that owns
// anything (a captured shared_ptr, a string) must not be a temporary there. The local outlives
// the wait; the sequence reads the predicate through it.
struct WaitUntil {
  std::function<bool()> predicate;
};
template <class T>
inline constexpr bool kAlwaysFalse = false;
struct NextFrame {};

// A timed sequence: a C++20 coroutine that runs across frames and waits between its steps.
// Start one with Component::StartSequence; the component owns it. Inside, `co_await` one of
// WaitSeconds, WaitRealtime, WaitUntil, NextFrame, or another Sequence (which runs as a nested
// step and returns to the caller when it ends).
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    const Time* time = nullptr;
    SequenceWait wait;
    Handle parent;           // the sequence awaiting this one, if nested
    Handle* leaf = nullptr;  // slot of the scheduler entry that holds the innermost sequence

    // A component's own sequences — its member coroutines, and coroutines whose first
    // parameter is the component — take their frames from the engine's pool; others from the
    // heap.
    template <ComponentType Owner, class... Args>
    static void* operator new(std::size_t size, Owner& owner, Args&...) {
      return AllocateSequenceFrame(owner, size);
    }
    static void* operator new(std::size_t size) {
      return SequenceFramePool::AllocateUnpooled(size);
    }
    static void operator delete(void* frame, std::size_t size) {
      SequenceFramePool::Free(frame, size);
    }

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) noexcept {
        promise_type& p = self.promise();
        if (p.parent) {
          if (p.leaf != nullptr) *p.leaf = p.parent;
          return p.parent;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(Handle) noexcept {}
      void await_resume() noexcept {}
    };
    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitRealtime w);
    WaitAwaiter await_transform(WaitUntil& w);
    template <class W>
    requires std::same_as<W, WaitUntil> WaitAwaiter await_transform(W&&) {
      static_assert(kAlwaysFalse<W>, "co_await a named WaitUntil local, not a temporary");
      return {};
    }
    WaitAwaiter await_transform(NextFrame);

    struct NestedAwaiter {
      Handle child;
      explicit NestedAwaiter(Handle h) : child(h) {}
      NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
      NestedAwaiter(const NestedAwaiter&) = delete;
      NestedAwaiter& operator=(const NestedAwaiter&) = delete;
      NestedAwaiter& operator=(NestedAwaiter&&) = delete;
      ~NestedAwaiter() {
        if (child) child.destroy();
      }
      bool await_ready() noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(Handle self) noexcept;
      void await_resume() noexcept {}
    };
    NestedAwaiter await_transform(Sequence&& child);
    NestedAwaiter await_transform(Sequence& child) { return await_transform(std::move(child)); }
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine over (the scheduler takes ownership).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace engine
