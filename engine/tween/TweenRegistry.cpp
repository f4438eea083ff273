/*
 * Keeps tweens in numbered slots and steps the running ones on each Update. Add fills a slot and
 * lists it in running_; Kill and a finished step only set the killed flag, and the second pass of
 * Update does the freeing, so core pointers stay valid while callbacks run. Free keeps the core as
 * a spare or deletes it and raises the slot's generation, which makes old ids fail in Find. Nest
 * puts a tween under a sequence, after which the loops here skip it because its parent is set.
 */
#include "tween/TweenRegistry.h"

#include <algorithm>

#include "core/Logger.h"
#include "tween/SequenceCore.h"

namespace engine {

TweenCore& TweenRegistry::Add(std::unique_ptr<TweenCore> core) {
  std::uint32_t slot = 0;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    generations_.push_back(1);
  }
  // Slot 3 in generation 2 gives (2 << 32) | 3 = 8589934595. Generations start at 1, so slot 0
  // first gets 1 << 32, not 0, which means "no tween" in Find and "no parent" in parent.
  core->id = (static_cast<std::uint64_t>(generations_[slot]) << 32) | slot;
  // Taken before the move empties core; the tween itself stays in place when slots_ grows.
  TweenCore& ref = *core;
  slots_[slot] = std::move(core);
  running_.push_back(slot);
  return ref;
}

std::unique_ptr<TweenCore> TweenRegistry::TakeSpare(int kind) {
  if (kind <= 0 || kind >= kSpareKinds || spares_[kind].empty()) return nullptr;
  std::unique_ptr<TweenCore> spare = std::move(spares_[kind].back());
  spares_[kind].pop_back();
  return spare;
}

TweenCore* TweenRegistry::Find(std::uint64_t id) const {
  const std::uint32_t slot = SlotOf(id);
  // The bounds test must precede the read of generations_.
  if (id == 0 || slot >= slots_.size() || generations_[slot] != (id >> 32)) return nullptr;
  TweenCore* t = slots_[slot].get();
  return t != nullptr && !t->killed ? t : nullptr;
}

void TweenRegistry::Update(std::int64_t frame, float gameDelta, float realDelta) {
  // Callbacks may append to running_, so the count is fixed here and the list is read by index,
  // which survives a reallocation.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore* t = slots_[running_[i]].get();
    if (t == nullptr || t->killed || t->parent != 0) continue;
    if (t->createdFrame == frame || t->paused) continue;
    if (t->target.Gone()) {
      t->killed = true;  // silently: its target can't hear anything any more
      continue;
    }
    const float delta = t->realTime ? realDelta : gameDelta;
    if (t->GotoElapsed(t->elapsed + static_cast<double>(delta))) t->killed = true;
  }
  // Free what ended; nested tweens leave the list (their sequence drives them).
  std::size_t kept = 0;
  // Compacts in place and keeps creation order: with slots 4, 7, 2 and 7 killed, 4 stays at index
  // 0, 2 moves to index 1 and the list shrinks to two.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    const std::uint32_t slot = running_[i];
    TweenCore* t = slots_[slot].get();
    // A slot can be empty here because a sequence freed earlier in this pass took its children
    // with it.
    if (t == nullptr || t->parent != 0) continue;
    if (t->killed) {
      Free(slot);
      continue;
    }
    running_[kept++] = slot;
  }
  running_.resize(kept);
}

void TweenRegistry::Free(std::uint32_t slot) {
  TweenCore* t = slots_[slot].get();
  if (t == nullptr) return;
  // Children go first, while the sequence that lists them still exists.
  for (std::size_t i = 0; i < t->ChildCount(); ++i) Free(SlotOf(t->Child(i)->id));
  const int kind = t->SpareKind();
  if (kind > 0 && kind < kSpareKinds && spares_[kind].size() < kMaxSpares) {
    // Releases whatever the callables captured now, not when the spare is next used.
    t->DropHeld();
    spares_[kind].push_back(std::move(slots_[slot]));
  } else {
    slots_[slot].reset();
  }
  ++generations_[slot];
  freeSlots_.push_back(slot);
}

void TweenRegistry::Kill(TweenCore& tween, bool complete) {
  if (tween.killed) return;
  if (tween.parent != 0) {
    log_.Warning("A tween inside a sequence can't be killed on its own; kill the sequence");
    return;
  }
  if (complete) tween.Finish();
  tween.killed = true;
}

int TweenRegistry::KillTarget(const std::weak_ptr<const void>& target, bool complete) {
  int killed = 0;
  // The size is read again on each turn, so a tween that a completion callback adds for this
  // target is killed in the same call.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    TweenCore* t = slots_[running_[i]].get();
    if (t == nullptr || t->killed || t->parent != 0 || !t->target.SameAs(target)) continue;
    Kill(*t, complete);
    ++killed;
  }
  return killed;
}

void TweenRegistry::KillAll(bool complete) {
  for (std::size_t i = 0; i < running_.size(); ++i) {
    TweenCore* t = slots_[running_[i]].get();
    if (t != nullptr && t->parent == 0) Kill(*t, complete);
  }
}

bool TweenRegistry::Nest(SequenceCore& sequence, TweenCore& child, double at) {
  if (sequence.Locked()) {
    log_.Warning("A sequence can't take more tweens once it has started");
    return false;
  }
  // A nested sequence's place in its parent was fixed by its length at the time.
  if (sequence.parent != 0) {
    log_.Warning("A sequence must be complete before it is nested in another");
    return false;
  }
  if (&child == &sequence) {
    log_.Warning("A sequence can't contain itself");
    return false;
  }
  if (child.parent != 0 || child.elapsed > 0.0) {
    log_.Warning("Only a tween that has not started and is in no other sequence can be nested");
    return false;
  }
  if (child.Endless()) {
    log_.Warning("An endless tween inside a sequence plays one cycle");
    // Done before sequence.Add, so the sequence receives a child with a finite loop count.
    child.loops = 1;
  }
  child.parent = sequence.id;
  sequence.Add(at, child);
  return true;
}

std::size_t TweenRegistry::ActiveCount() const {
  // Killed and nested tweens can stay in running_ until the next Update, so its size alone would
  // count too many.
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [this](auto s) {
    const TweenCore* t = slots_[s].get();
    return t != nullptr && !t->killed && t->parent == 0;
  }));
}

}  // namespace engine
