/*
 * Plays child tweens and callbacks along one timeline. Adding an entry extends the end, and
 * Capture sorts the entries once, when playback first starts. From then on GotoLocal compares the
 * previous local time with the new one to decide which entries to move or fire.
 */
#include "tween/SequenceCore.h"

#include <algorithm>

namespace engine {

void SequenceCore::Grow(double end) {
  end_ = std::max(end_, end);
  duration = static_cast<float>(end_);
}

// The child's Span is read here, so its delay and loops must already be set for the end to cover
// them.
void SequenceCore::Add(double at, TweenCore& child) {
  entries_.push_back({at, &child, {}});
  children_.push_back(&child);
  lastStart_ = at;
  Grow(at + child.Span());
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
  entries_.push_back({at, nullptr, std::move(callback)});
  lastStart_ = at;
  Grow(at);
}

void SequenceCore::AddInterval(double seconds) {
  Grow(end_ + std::max(seconds, 0.0));
}

void SequenceCore::Capture() {
  locked_ = true;
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.at < b.at; });
}

void SequenceCore::CrossCycle(bool endedForward, bool restart) {
  GotoLocal(endedForward ? end_ : 0.0);
  if (killed || !restart) return;
  GotoLocal(0.0);
  // Below 0 again, so callbacks placed at 0 fire in the new cycle too.
  last_ = -1.0;
}

void SequenceCore::GotoLocal(double local) {
  const double from = last_;
  last_ = local;
  if (local >= from) {
    for (std::size_t i = 0; i < entries_.size() && !killed; ++i) {
      Entry& e = entries_[i];
      if (e.tween == nullptr) {
        if (from < e.at && e.at <= local && e.callback) e.callback();
        continue;
      }
      const double span = e.tween->Span();
      const double pos = local - e.at;
      // Not reached yet, or already left at its end by an earlier move.
      if (pos < 0.0 || from - e.at >= span || e.tween->target.Gone()) continue;
      // A child at 1 with span 2, moved from 2 to 4, lands exactly on its end, 2; the next forward
      // move skips it.
      e.tween->GotoElapsed(std::min(pos, span));
    }
    return;
  }
  // Runs in reverse so that, where children share a target, the earliest one writes last.
  for (std::size_t i = entries_.size(); i-- > 0 && !killed;) {
    Entry& e = entries_[i];
    if (e.tween == nullptr || e.tween->target.Gone()) continue;
    const double span = e.tween->Span();
    const double pos = local - e.at;
    if (from - e.at < 0.0 || pos >= span) continue;  // never reached, or still at its end
    e.tween->GotoElapsed(pos);
  }
}

}  // namespace engine
