// The skeleton's per-frame cost on stage (advance, pose and draw items for the three match
// characters and for a crowd), and the one-off cost of reading a character asset.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonData.h"

namespace {

const char* kHeroPath = SINGBACK_SOURCE_DIR "/tests/skeleton/hero.json";

std::string ReadHero() {
  std::ifstream in(kHeroPath);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Setup runs before the timed loop, so an iteration holds one engine step, which runs at a fixed
// sixtieth of a second, and one collection of draw items from the posed characters.
void BM_SkeletonFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.Log().SetEcho(false);
  auto data = engine::SkeletonData::FromText(ReadHero(), "hero", engine.Log());
  std::vector<engine::SkeletonAnimation*> characters;
  for (int i = 0; i < state.range(0); ++i) {
    auto& anim =
        engine.CreateObject("c" + std::to_string(i)).AddComponent<engine::SkeletonAnimation>();
    anim.SetSkeletonData(data);
    // Even indices play "idle" and odd ones "down", so with three characters numbers 0 and 2 idle
    // while number 1 plays the other.
    anim.SetAnimation(i % 2 == 0 ? "idle" : "down", true);
    characters.push_back(&anim);
  }
  engine::SkeletonDrawList list;
  for (auto _ : state) {
    engine.Step(1.0f / 60.0f);
    // The one list is reused; without clearing it, each iteration would add to the items of the
    // last.
    list.Clear();
    for (const auto* anim : characters) anim->CollectDrawItems(list);
    benchmark::DoNotOptimize(list.positions.data());
  }
  // An item here is one character for one frame.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkeletonFrame)->Arg(3)->Arg(100);

void BM_ReadSkeletonAsset(benchmark::State& state) {
  engine::Logger log;
  const std::string text = ReadHero();
  // The text was read beforehand, so file access stays out of the timing, while freeing the parsed
  // data is part of it.
  for (auto _ : state) {
    auto data = engine::SkeletonData::FromText(text, "hero", log);
    benchmark::DoNotOptimize(data.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadSkeletonAsset);

}  // namespace
