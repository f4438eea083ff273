#include "sequence/Sequence.h"

#include <cstdio>
#include <exception>

#include "core/Time.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
  // Game code does not throw; an exception escaping a sequence is a programming error.
  std::fputs("[error] an exception escaped a timed sequence\n", stderr);
  std::terminate();
}

namespace {
SequenceWait MakeWait(const Time* time, SequenceWait::Kind kind, double until) {
  SequenceWait w;
  w.kind = kind;
  w.until = until;
  w.setInFrame = time != nullptr ? time->frameCount : 0;
  return w;
}
}  // namespace

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitSeconds w) {
  const double now = time != nullptr ? time->timeExact : 0.0;
  wait = MakeWait(time, SequenceWait::Kind::GameTime, now + static_cast<double>(w.seconds));
  return {};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitRealtime w) {
  const double now = time != nullptr ? time->realtimeExact : 0.0;
  wait = MakeWait(time, SequenceWait::Kind::RealTime, now + static_cast<double>(w.seconds));
  return {};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitUntil& w) {
  wait = MakeWait(time, SequenceWait::Kind::Until, 0.0);
  wait.predicate = &w.predicate;
  return {};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(NextFrame) {
  wait = MakeWait(time, SequenceWait::Kind::NextFrame, 0.0);
  return {};
}

Sequence::promise_type::NestedAwaiter Sequence::promise_type::await_transform(Sequence&& child) {
  // The awaiting frame keeps the child alive: the handle lives in the awaiter, which lives in
  // this coroutine's frame until the child ends, and destroying this frame destroys the child.
  Handle h = child.Release();
  if (h) {
    h.promise().time = time;
    h.promise().leaf = leaf;
  }
  return NestedAwaiter{h};
}

std::coroutine_handle<> Sequence::promise_type::NestedAwaiter::await_suspend(Handle self) noexcept {
  child.promise().parent = self;
  if (child.promise().leaf != nullptr) *child.promise().leaf = child;
  return child;
}

}  // namespace engine
