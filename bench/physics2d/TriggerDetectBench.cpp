// Trigger detection for a match at its busiest: 64 falling notes against 8 areas (4 lane
// buttons, 4 auto-play areas), with enters and leaves going out every few ticks. Detection must
// not allocate once warmed up: this file replaces the global allocation functions to count.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics2d/BoxCollider2D.h"
#include "physics2d/TriggerSystem.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// GCC sees free() beside an inlined operator new and takes the pair for a mismatch; here they
// are the replaced pair itself.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

class Listener : public engine::Component {
 public:
  int reports = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++reports; }
  void OnTriggerExit2D(engine::Collider2D&) override { ++reports; }
};

void BM_TriggerDetect(benchmark::State& state) {
  engine::Engine engine;
  auto& triggers = engine::TriggerSystem::Of(engine);
  for (int lane = 0; lane < 4; ++lane) {
    for (int kind = 0; kind < 2; ++kind) {
      auto& area = engine.CreateObject("area");
      area.localPosition = {static_cast<float>(lane) * 2.0f, kind * 0.3f, 0.0f};
      auto& box = area.AddComponent<engine::BoxCollider2D>();
      box.isTrigger = true;
      box.size = {1.0f, kind == 0 ? 1.0f : 0.4f};
      area.AddComponent<Listener>();
    }
  }
  std::vector<engine::GameObject*> notes;
  std::vector<Listener*> listeners;
  for (int i = 0; i < 64; ++i) {
    auto& note = engine.CreateObject("note");
    note.localPosition = {static_cast<float>(i % 4) * 2.0f, static_cast<float>(i) * 0.25f, 0.0f};
    note.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
    listeners.push_back(&note.AddComponent<Listener>());
    notes.push_back(&note);
  }
  const auto fall = [&] {
    for (engine::GameObject* n : notes) {
      n->localPosition.y -= 0.2f;
      if (n->localPosition.y < -2.0f) n->localPosition.y += 16.0f;  // back to the top
    }
  };
  for (int i = 0; i < 200; ++i) {  // warm up the buffers
    fall();
    triggers.Detect();
  }
  const auto heard = [&] {
    long long sum = 0;
    for (const Listener* l : listeners) sum += l->reports;
    return sum;
  };
  const long long reportsBefore = heard();
  const long long before = allocations.load();
  long long ticks = 0;
  for (auto _ : state) {
    fall();
    triggers.Detect();
    ++ticks;
  }
  const long long allocated = allocations.load() - before;
  state.counters["allocs_per_tick"] = static_cast<double>(allocated) / static_cast<double>(ticks);
  state.counters["note_reports_per_tick"] =
      static_cast<double>(heard() - reportsBefore) / static_cast<double>(ticks);
}
BENCHMARK(BM_TriggerDetect);

}  // namespace
