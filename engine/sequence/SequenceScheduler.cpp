/*
 * Runs coroutines step by step across frames. Start runs the first step at once, then ResumeDue
 * resumes each entry whose innermost sequence has a wait that is over. Stopping and finishing only
 * mark an entry and destroy its coroutine; Compact later moves the dead entries to a spare list
 * for Start to reuse.
 */
#include "sequence/SequenceScheduler.h"

#include <algorithm>

#include "core/Time.h"

namespace engine {

SequenceScheduler::~SequenceScheduler() {
  for (auto& e : entries_) {
    if (e->root) e->root.destroy();
  }
}

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return 0;
  std::unique_ptr<Entry> entry;
  if (spare_.empty()) {
    entry = std::make_unique<Entry>();
  } else {
    entry = std::move(spare_.back());
    spare_.pop_back();
    *entry = Entry{};
  }
  entry->id = nextId_++;
  entry->owner = owner;
  entry->root = h;
  entry->leaf = h;
  h.promise().time = &time_;
  // Nested sequences write the innermost handle through this pointer, so the entry must keep its
  // address; the vector holds unique_ptrs, and growing it moves only those.
  h.promise().leaf = &entry->leaf;
  const SequenceHandle id = entry->id;
  entries_.push_back(std::move(entry));
  Resume(entries_.size() - 1);
  // The first step may already have ended or stopped the sequence, in which case the caller gets
  // 0.
  return IsRunning(id) ? id : 0;
}

void SequenceScheduler::Finish(Entry& entry) {
  // Destroying the root also destroys nested children, which its frame owns, so the leaf is only
  // cleared.
  if (entry.root) entry.root.destroy();
  entry.root = {};
  entry.leaf = {};
  entry.stopped = true;
  needsCompact_ = true;
}

void SequenceScheduler::Stop(SequenceHandle handle) {
  if (handle == 0) return;
  for (auto& e : entries_) {
    if (e->id != handle || e->stopped) continue;
    e->stopped = true;
    needsCompact_ = true;
    // A sequence that stops itself (or an outer sequence on its call stack) is destroyed once
    // it has suspended, by Resume.
    if (!e->running) Finish(*e);
    return;
  }
}

void SequenceScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner != owner || e->stopped) continue;
    e->stopped = true;
    needsCompact_ = true;
    if (!e->running) Finish(*e);
  }
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
  if (handle == 0) return false;
  for (const auto& e : entries_) {
    if (e->id == handle) return !e->stopped;
  }
  return false;
}

std::size_t SequenceScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

bool SequenceScheduler::Due(const Entry& entry) const {
  const SequenceWait& w = entry.leaf.promise().wait;
  // A wait set in frame 7 is not due while the count is 7, even for zero seconds; frame 8 is the
  // earliest.
  if (w.setInFrame >= time_.frameCount && w.kind != SequenceWait::Kind::None) return false;
  switch (w.kind) {
    case SequenceWait::Kind::None:
    case SequenceWait::Kind::NextFrame:
      return true;
    case SequenceWait::Kind::GameTime:
      return time_.timeExact >= w.until;
    case SequenceWait::Kind::RealTime:
      return time_.realtimeExact >= w.until;
    case SequenceWait::Kind::Until:
      return w.predicate == nullptr || !*w.predicate || (*w.predicate)();
  }
  return true;
}

void SequenceScheduler::Resume(std::size_t index) {
  // Entries may be appended while this one runs: keep the pointer, not a reference into the
  // vector.
  Entry* e = entries_[index].get();
  e->running = true;
  ++resumeDepth_;
  // The old wait is cleared first, since its predicate pointer refers to a local that may die
  // during this step.
  e->leaf.promise().wait = {};
  e->leaf.resume();
  --resumeDepth_;
  e->running = false;
  // A stop requested during the step left the coroutine alive because it was running; it has
  // suspended now and can be destroyed.
  if (e->stopped || e->root.done()) Finish(*e);
}

void SequenceScheduler::ResumeDue() {
  // Sequences started during this pass ran their first step already; the frame stamp of their
  // waits keeps them from running twice in one frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped || e->running) continue;
    if (!Due(*e)) continue;
    Resume(i);
  }
  // Compacting shifts indices, so it waits until no step is on the call stack.
  if (resumeDepth_ == 0) Compact();
}

void SequenceScheduler::Compact() {
  if (!needsCompact_) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::unique_ptr<Entry>& e = entries_[i];
    if (e->stopped && !e->running && !e->root) {
      spare_.push_back(std::move(e));
      continue;
    }
    // Survivors slide down in order: with A, stopped B and C, C moves to index 1 and the size
    // becomes 2.
    if (kept != i) entries_[kept] = std::move(e);
    ++kept;
  }
  entries_.resize(kept);
  needsCompact_ = false;
}

}  // namespace engine
