#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Calls waiting for a moment of the loop's real time: the service stand-ins use it for what a
// network would answer later (loads, fetches, initialisation). Calls run from RunDue in order of
// their due time, equal times in the order they were scheduled; a call scheduled while others
// run waits for the next RunDue even when it is already due, so a handler that schedules again
// can never spin within one frame.
class DelayedCalls {
 public:
  using Id = std::uint64_t;

  Id Schedule(double dueRealtime, std::function<void()> call);
  void Cancel(Id id);
  bool Pending(Id id) const;
  void RunDue(double nowRealtime);
  std::size_t Count() const { return calls_.size(); }

 private:
  struct Call {
    Id id;
    double due;
    std::function<void()> call;
  };
  std::vector<Call> calls_;
  Id nextId_ = 1;
};

}  // namespace engine
