#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "tween/Ease.h"
#include "tween/TweenCore.h"

namespace engine {

class TweenRegistry;

// A handle to a tween owned by the TweenSystem. Copies are cheap and all name the same tween.
// Every call is safe at any time: once the tween has completed or been killed (or the system is
// gone) the setters do nothing and the queries report an ended tween.
//
// Set a tween up in the call that created it (fluent setters), before its first step.
class Tween {
 public:
  Tween() = default;
  Tween(std::weak_ptr<TweenRegistry> registry, std::uint64_t id)
      : registry_(std::move(registry)), id_(id) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `loops` cycles in all (-1: endless). Yoyo plays every other cycle backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // With `realTime` the tween runs on real time and ignores the time scale.
  Tween& SetUpdate(bool realTime);
  // The end value becomes an amount added to the start value.
  Tween& SetRelative(bool relative = true);
  // Ties the tween to a lifetime: once the target is gone the tween is killed silently.
  Tween& SetTarget(TweenTarget target);
  // Called after every applied value (also the last one).
  Tween& OnUpdate(std::function<void()> callback);
  // Called once when a finite tween reaches its end (or is killed with `complete`).
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween; with `complete` it first jumps to its end and runs its completion. A killed
  // tween calls nothing more.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  // Running: neither completed nor killed.
  bool IsActive() const { return Core() != nullptr; }
  bool IsPaused() const;
  // Seconds since the tween's first step, delay included.
  float Elapsed() const;
  float Duration() const;
  std::uint64_t Id() const { return id_; }
  bool operator==(const Tween& other) const { return id_ == other.id_; }

 protected:
  TweenCore* Core() const;
  std::shared_ptr<TweenRegistry> Registry() const { return registry_.lock(); }

 private:
  std::weak_ptr<TweenRegistry> registry_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
