/*
 * Holds calls until their due time; RunDue moves the due ones out of calls_ before running them,
 * so handlers may schedule or cancel without disturbing its loops.
 */
#include "services/DelayedCalls.h"

#include <algorithm>

namespace engine {

DelayedCalls::Id DelayedCalls::Schedule(double dueRealtime, std::function<void()> call) {
  const Id id = nextId_++;
  calls_.push_back(Call{id, dueRealtime, std::move(call)});
  return id;
}

void DelayedCalls::Cancel(Id id) {
  std::erase_if(calls_, [id](const Call& c) { return c.id == id; });
}

bool DelayedCalls::Pending(Id id) const {
  return std::any_of(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
}

// A call taken out in this pass is no longer Pending, and Cancel cannot stop it even if it has not
// run yet.
void DelayedCalls::RunDue(double nowRealtime) {
  std::vector<Call> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (it->due <= nowRealtime) {
      due.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Call& a, const Call& b) { return a.due < b.due; });
  for (Call& c : due) c.call();
}

}  // namespace engine
