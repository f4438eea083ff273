/*
 * Replaces the global operator new and delete and wraps the pthread mutex and condition calls, so
 * that each one adds to a per-thread tally before doing its real work. A RenderGuard resets and
 * arms the tally of the thread that creates it, Seen copies the counts out, and the destructor
 * disarms it. Since one thread has one tally, guards on a thread must not overlap: a second one
 * would wipe the first one's counts and stop the counting when it ends.
 */
#include "RenderGuard.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cstdlib>
#include <new>

namespace {

// The calling thread's counts; only a live guard counts.
struct ThreadCounts {
  bool armed = false;
  RenderGuard::Counts counts;
};
// Being per thread, the tally needs no lock or atomic, which would itself disturb what is
// measured. Seen must therefore be called on the thread that made the guard.
thread_local ThreadCounts tally;

void* Allocate(std::size_t size) {
  if (tally.armed) ++tally.counts.allocations;
  // Uses malloc, since new would come straight back here. A size of 0 becomes 1 because malloc(0)
  // may return null, which would be taken for a failure.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (tally.armed) ++tally.counts.allocations;
  const auto alignment = static_cast<std::size_t>(align);
  void* p = nullptr;
  // posix_memalign rejects alignments below the size of a pointer, so a request for 4 is raised to
  // 8 on a 64-bit machine.
  if (posix_memalign(&p, alignment < sizeof(void*) ? sizeof(void*) : alignment,
                     size == 0 ? 1 : size) == 0) {
    return p;
  }
  throw std::bad_alloc();
}

void Free(void* p) noexcept {
  // Deleting null releases nothing, so it returns before the count.
  if (p == nullptr) return;
  if (tally.armed) ++tally.counts.frees;
  // Memory from malloc and posix_memalign both goes back through free, which lets every form of
  // delete share this function.
  std::free(p);
}

}  // namespace

RenderGuard::RenderGuard() {
  tally = {};
  tally.armed = true;
}

RenderGuard::~RenderGuard() {
  tally.armed = false;
}

RenderGuard::Counts RenderGuard::Seen() const {
  return tally.counts;
}

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // The nothrow form must report failure as null; an exception leaving this noexcept function
  // would end the program.
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
  Free(p);
}
void operator delete[](void* p) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  Free(p);
}

#if !defined(__SANITIZE_THREAD__)
namespace {
void CountLock() {
  if (tally.armed) ++tally.counts.locks;
}

template <typename Fn>
Fn Real(const char* name) {
  // RTLD_NEXT looks past this binary to the next definition of the name. A direct call would reach
  // the wrapper again and recurse without end.
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
}  // namespace

// Passed on to the C library's own, counted on the way.
extern "C" {
int pthread_mutex_lock(pthread_mutex_t* mutex) noexcept {
  // Looked up on the first call only, then kept for later ones.
  static const auto real = Real<int (*)(pthread_mutex_t*)>("pthread_mutex_lock");
  CountLock();
  return real(mutex);
}
int pthread_mutex_trylock(pthread_mutex_t* mutex) noexcept {
  static const auto real = Real<int (*)(pthread_mutex_t*)>("pthread_mutex_trylock");
  // Counted before the attempt, so a trylock that finds the mutex taken counts too.
  CountLock();
  return real(mutex);
}
int pthread_cond_signal(pthread_cond_t* cond) noexcept {
  static const auto real = Real<int (*)(pthread_cond_t*)>("pthread_cond_signal");
  CountLock();
  return real(cond);
}
int pthread_cond_broadcast(pthread_cond_t* cond) noexcept {
  static const auto real = Real<int (*)(pthread_cond_t*)>("pthread_cond_broadcast");
  CountLock();
  return real(cond);
}
// Not noexcept, unlike the wrappers above: waiting is a cancellation point, and cancelling the
// thread may unwind through here.
int pthread_cond_wait(pthread_cond_t* cond, pthread_mutex_t* mutex) {
  static const auto real = Real<int (*)(pthread_cond_t*, pthread_mutex_t*)>("pthread_cond_wait");
  CountLock();
  return real(cond, mutex);
}
int pthread_cond_timedwait(pthread_cond_t* cond, pthread_mutex_t* mutex,
                           const struct timespec* until) {
  static const auto real = Real<int (*)(pthread_cond_t*, pthread_mutex_t*, const struct timespec*)>(
      "pthread_cond_timedwait");
  CountLock();
  return real(cond, mutex, until);
}
}
#endif
