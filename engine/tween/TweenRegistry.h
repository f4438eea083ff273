#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "tween/TweenCore.h"

namespace engine {

class Logger;
class SequenceCore;

// Owns every tween. Tweens are known to their handles by id (slot and generation), so a handle
// to a tween that has ended, been killed or been freed simply finds nothing.
//
// Update contract: top-level tweens advance in creation order; a tween is not advanced in the
// frame it was created in (its first step covers the next frame's time, so a 0.5 s tween
// created during a frame reaches its end 0.5 s of frames later). Tweens created, killed or
// nested by callbacks during an update are safe: creation appends, killing only marks, and
// everything killed or finished is freed after the pass.
class TweenRegistry {
 public:
  explicit TweenRegistry(Logger& log) : log_(log) {}
  TweenRegistry(const TweenRegistry&) = delete;
  TweenRegistry& operator=(const TweenRegistry&) = delete;

  TweenCore& Add(std::unique_ptr<TweenCore> core);
  // A freed tween of this kind to build the next one in (see TweenCore::SpareKind), or nothing.
  std::unique_ptr<TweenCore> TakeSpare(int kind);
  // The live tween with this id; nullptr once it has ended or been killed.
  TweenCore* Find(std::uint64_t id) const;
  void Update(std::int64_t frame, float gameDelta, float realDelta);

  // With `complete` the tween first jumps to its end and calls its callbacks.
  void Kill(TweenCore& tween, bool complete);
  int KillTarget(const std::weak_ptr<const void>& target, bool complete);
  void KillAll(bool complete);
  // Places `child` in `sequence` at time `at`; refuses (with a warning) what can't be nested.
  bool Nest(SequenceCore& sequence, TweenCore& child, double at);
  // Top-level tweens that are still running (nested ones count with their sequence).
  std::size_t ActiveCount() const;

  Logger& Log() const { return log_; }

 private:
  void Free(std::uint32_t slot);
  static std::uint32_t SlotOf(std::uint64_t id) { return static_cast<std::uint32_t>(id); }

  Logger& log_;
  std::vector<std::unique_ptr<TweenCore>> slots_;
  std::vector<std::uint32_t> generations_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> running_;  // top-level tweens, creation order
  // Freed tweens by kind, up to kMaxSpares each: enough for the busiest moments of a match.
  static constexpr int kSpareKinds = 4;
  static constexpr std::size_t kMaxSpares = 128;
  std::array<std::vector<std::unique_ptr<TweenCore>>, kSpareKinds> spares_;
};

}  // namespace engine
