#include "physics2d/TriggerSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics2d/Collider2D.h"

namespace engine {

namespace {
constexpr float kOff = std::numeric_limits<float>::infinity();
// The sweep axis changes only when the other one spreads the boxes this much more, so a scene
// spread evenly does not re-sort from scratch on every pass.
constexpr double kAxisSwitchRatio = 2.0;

float Low(const Bounds2D& b, int axis) {
  return axis == 0 ? b.min.x : b.min.y;
}
float High(const Bounds2D& b, int axis) {
  return axis == 0 ? b.max.x : b.max.y;
}
}  // namespace

TriggerSystem::TriggerSystem(Engine& engine) : engine_(engine) {}

TriggerSystem& TriggerSystem::Of(Engine& engine) {
  if (auto* existing = engine.GetSystem<TriggerSystem>()) return *existing;
  return engine.AddSystem<TriggerSystem>(engine);
}

std::uint32_t TriggerSystem::Register(Collider2D&) {
  ++registered_;
  // Any woken collider may take part at once: the working-set buffers grow with the scene as it
  // is built, never when pooled objects come into play.
  if (live_.capacity() < registered_) {
    const std::size_t room = std::max(registered_, 2 * live_.capacity());
    live_.reserve(room);
    samples_.reserve(room);
    openTriggers_.reserve(room);
    openPlain_.reserve(room);
  }
  return nextSerial_++;
}

void TriggerSystem::Join(Collider2D& collider) {
  if (collider.liveIndex_ >= 0) return;
  // Appended: the next pass's insertion sort moves it to its place.
  collider.liveIndex_ = static_cast<std::int32_t>(live_.size());
  live_.push_back(&collider);
}

void TriggerSystem::Leave(Collider2D& collider) {
  const std::int32_t at = collider.liveIndex_;
  if (at < 0) return;
  Collider2D* last = live_.back();
  live_[static_cast<std::size_t>(at)] = last;
  last->liveIndex_ = at;
  live_.pop_back();
  collider.liveIndex_ = -1;
}

bool TriggerSystem::TakesPart(const Collider2D& c) {
  return c.IsActiveAndEnabled();
}

std::uint64_t TriggerSystem::KeyOf(const Collider2D& a, const Collider2D& b) {
  return (static_cast<std::uint64_t>(a.Serial()) << 32) | b.Serial();
}

bool TriggerSystem::InContact(const Collider2D& a, const Collider2D& b) const {
  const std::uint64_t key = a.Serial() < b.Serial() ? KeyOf(a, b) : KeyOf(b, a);
  return std::binary_search(contacts_.begin(), contacts_.end(), Pair{nullptr, nullptr, key});
}

void TriggerSystem::TakeSamples() {
  // A destroyed collider stays in the working set until its end-of-frame removal; it no longer
  // takes part. A box with a NaN edge overlaps nothing and would spoil the sort.
  samples_.clear();
  double sum[2] = {0.0, 0.0};
  double squares[2] = {0.0, 0.0};
  std::size_t counted = 0;
  // Nothing moves during a pass: colliders under the same parents share their frames.
  const std::uint64_t stamp = engine_.NewFrameStamp();
  for (Collider2D* c : live_) {
    Sample s{c, &c->GetGameObject(), {}, kOff, kOff, TakesPart(*c), c->isTrigger};
    if (s.on) {
      s.bounds = c->WorldBoundsAt(stamp);
      s.on = !std::isnan(s.bounds.min.x) && !std::isnan(s.bounds.min.y) &&
             !std::isnan(s.bounds.max.x) && !std::isnan(s.bounds.max.y);
    }
    if (s.on) {
      const Vec2 centre = s.bounds.Center();
      if (std::isfinite(centre.x) && std::isfinite(centre.y)) {
        sum[0] += centre.x;
        sum[1] += centre.y;
        squares[0] += static_cast<double>(centre.x) * centre.x;
        squares[1] += static_cast<double>(centre.y) * centre.y;
        ++counted;
      }
    }
    samples_.push_back(s);
  }
  if (counted > 1) {
    const auto n = static_cast<double>(counted);
    const double spread[2] = {squares[0] - sum[0] * sum[0] / n, squares[1] - sum[1] * sum[1] / n};
    const int other = 1 - axis_;
    if (spread[other] > spread[axis_] * kAxisSwitchRatio) axis_ = other;
  }
  for (Sample& s : samples_) {
    if (!s.on) continue;
    s.low = Low(s.bounds, axis_);
    s.high = High(s.bounds, axis_);
  }
}

void TriggerSystem::SortSamples() {
  // Boxes move little between ticks and the set is kept in the last pass's order, so an
  // insertion sort does next to no work; it is also stable and allocation-free.
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    if (!(samples_[i].low < samples_[i - 1].low)) continue;
    const Sample moving = samples_[i];
    std::size_t j = i;
    while (j > 0 && moving.low < samples_[j - 1].low) {
      samples_[j] = samples_[j - 1];
      --j;
    }
    samples_[j] = moving;
  }
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    live_[i] = samples_[i].collider;
    live_[i]->liveIndex_ = static_cast<std::int32_t>(i);
  }
}

void TriggerSystem::FindContacts() {
  // A sweep along the axis: a box can only meet the boxes still open (begun and not yet ended)
  // when it begins. Only pairs with a trigger count, so a plain box looks at the open triggers
  // only, and the many plain boxes (notes) are never compared with one another.
  found_.clear();
  openTriggers_.clear();
  openPlain_.clear();
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const Sample& s = samples_[i];
    if (!s.on) continue;
    Sweep(openTriggers_, s);
    if (s.trigger) Sweep(openPlain_, s);
    (s.trigger ? openTriggers_ : openPlain_).push_back(static_cast<std::uint32_t>(i));
  }
  std::sort(found_.begin(), found_.end());
}

void TriggerSystem::Sweep(std::vector<std::uint32_t>& open, const Sample& s) {
  for (std::size_t k = 0; k < open.size();) {
    const Sample& t = samples_[open[k]];
    if (t.high < s.low) {  // ended before this one and everything after it begins
      open[k] = open.back();
      open.pop_back();
      continue;
    }
    ++k;
    if (t.object == s.object || !t.bounds.Overlaps(s.bounds)) continue;
    Collider2D* a = t.collider;
    Collider2D* b = s.collider;
    if (b->Serial() < a->Serial()) std::swap(a, b);
    found_.push_back({a, b, KeyOf(*a, *b)});
  }
}

void TriggerSystem::AfterPhysicsTick() {
  if (live_.empty() && contacts_.empty()) return;
  // Sample every collider once; callbacks of this pass can't change what it found.
  TakeSamples();
  SortSamples();
  FindContacts();
  reports_.clear();
  std::set_difference(contacts_.begin(), contacts_.end(), found_.begin(), found_.end(),
                      std::back_inserter(reports_));
  for (Report& r : reports_) r.enter = false;
  const std::size_t leaves = reports_.size();
  std::set_difference(found_.begin(), found_.end(), contacts_.begin(), contacts_.end(),
                      std::back_inserter(reports_));
  for (std::size_t i = leaves; i < reports_.size(); ++i) reports_[i].enter = true;
  contacts_.swap(found_);

  // Reports in order; colliders stay in memory until the end of the frame, so the pointers are
  // good however the callbacks change the scene.
  for (const Report& r : reports_) {
    Collider2D& a = *r.pair.a;
    Collider2D& b = *r.pair.b;
    if (r.enter && (!TakesPart(a) || !TakesPart(b))) {
      auto it = std::lower_bound(contacts_.begin(), contacts_.end(), r.pair);
      if (it != contacts_.end() && it->key == r.pair.key) contacts_.erase(it);
      continue;
    }
    Deliver(a, b, r.enter);
    Deliver(b, a, r.enter);
  }
}

void TriggerSystem::Deliver(Collider2D& to, Collider2D& other, bool enter) {
  GameObject& obj = to.GetGameObject();
  if (!obj.ActiveInHierarchy() || obj.IsDestroyed()) return;
  // The buffer is reused, and taken as a snapshot so that components added by a callback hear
  // the next report, not this one.
  listeners_.clear();
  obj.GetComponents<Component>(listeners_);
  const std::size_t count = listeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = listeners_[i];
    if (c->IsDestroyed() || !obj.ActiveInHierarchy()) continue;
    if (enter) {
      c->OnTriggerEnter2D(other);
    } else {
      c->OnTriggerExit2D(other);
    }
  }
}

void TriggerSystem::Unregister(Collider2D& collider) {
  Leave(collider);
  --registered_;
  // Leaves of a collider removed between passes go out now, to the side that still exists.
  std::vector<Pair> gone;
  for (const Pair& p : contacts_) {
    if (p.a == &collider || p.b == &collider) gone.push_back(p);
  }
  if (gone.empty()) return;
  std::erase_if(contacts_,
                [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; });
  for (const Pair& p : gone) {
    Collider2D& other = p.a == &collider ? *p.b : *p.a;
    if (!other.IsDestroyed()) Deliver(other, collider, false);
  }
}

}  // namespace engine
