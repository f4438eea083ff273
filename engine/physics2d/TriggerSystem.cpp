#include "physics2d/TriggerSystem.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics2d/Collider2D.h"

namespace engine {

TriggerSystem::TriggerSystem(Engine& engine) : engine_(engine) {}

TriggerSystem& TriggerSystem::Of(Engine& engine) {
  if (auto* existing = engine.GetSystem<TriggerSystem>()) return *existing;
  return engine.AddSystem<TriggerSystem>(engine);
}

std::uint32_t TriggerSystem::Register(Collider2D& collider) {
  colliders_.push_back(&collider);
  return nextSerial_++;
}

std::size_t TriggerSystem::ColliderCount() const {
  return static_cast<std::size_t>(
      std::count_if(colliders_.begin(), colliders_.end(), [](auto* c) { return c != nullptr; }));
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

void TriggerSystem::AfterPhysicsTick() {
  if (hasGaps_) {
    std::erase(colliders_, nullptr);
    hasGaps_ = false;
  }
  // Sample every collider once; callbacks of this pass can't change what it found.
  const std::size_t n = colliders_.size();
  bounds_.resize(n);
  active_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const bool on = TakesPart(*colliders_[i]);
    active_[i] = on ? 1 : 0;
    if (on) bounds_[i] = colliders_[i]->WorldBounds();
  }
  // colliders_ is in wake order and i < j, so found_ comes out sorted by key.
  found_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    if (active_[i] == 0) continue;
    Collider2D& a = *colliders_[i];
    for (std::size_t j = i + 1; j < n; ++j) {
      if (active_[j] == 0) continue;
      Collider2D& b = *colliders_[j];
      if (!a.isTrigger && !b.isTrigger) continue;
      if (&a.GetGameObject() == &b.GetGameObject()) continue;
      if (!bounds_[i].Overlaps(bounds_[j])) continue;
      found_.push_back({&a, &b, KeyOf(a, b)});
    }
  }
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
  // The object's own components (the children's are filtered out: GameObject offers no
  // per-object listing); the buffer is reused, and taken as a snapshot so that components added
  // by a callback hear the next report, not this one.
  listeners_.clear();
  obj.GetComponentsInChildren<Component>(listeners_, true);
  std::erase_if(listeners_, [&obj](Component* c) { return &c->GetGameObject() != &obj; });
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
  auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
  if (it != colliders_.end()) {
    *it = nullptr;
    hasGaps_ = true;
  }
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
