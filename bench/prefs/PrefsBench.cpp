// Writes and reads per second of the player's store on a real file (full sync, so the write
// figure is bounded by the disk's flush time) and of the in-memory store tests use; the spread
// of single writes (p50, p99); reads in the pattern of a frame (a few dozen keys, over and over).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "prefs/MemoryPreferenceStore.h"
#include "prefs/SqlitePreferenceStore.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "singback-bench-XXXXXX");
    path_ = mkdtemp(pattern.data()) ? pattern : "singback-bench";
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A store holding a profile-sized set of keys, as after some weeks of play.
std::unique_ptr<engine::SqlitePreferenceStore> FilledStore(const BenchFolder& folder,
                                                           engine::Logger& log,
                                                           std::vector<std::string>& keys) {
  auto store = engine::SqlitePreferenceStore::Open(folder.Path(), log);
  std::vector<engine::PrefWrite> writes;
  for (int i = 0; i < 500; ++i) keys.push_back("highscoreOfSong " + std::to_string(i));
  for (const std::string& key : keys) writes.push_back({key, 1000});
  store->SetMany(writes);
  return store;
}

void BM_SqliteSetInt(benchmark::State& state) {
  BenchFolder folder;
  engine::Logger log;
  std::vector<std::string> keys;
  auto store = FilledStore(folder, log, keys);
  int n = 0;
  for (auto _ : state) {
    if (!store->SetInt(keys[n % keys.size()], n)) state.SkipWithError("a write failed");
    ++n;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Every write is timed on its own: the game must never wait long for one.
void BM_SqliteSetIntLatency(benchmark::State& state) {
  BenchFolder folder;
  engine::Logger log;
  std::vector<std::string> keys;
  auto store = FilledStore(folder, log, keys);
  std::vector<double> micros;
  int n = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!store->SetInt(keys[n % keys.size()], n)) state.SkipWithError("a write failed");
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    ++n;
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&micros](double share) {
    return micros[std::min(micros.size() - 1, static_cast<std::size_t>(share * micros.size()))];
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_SqliteSetIntLatency)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);

void BM_SqliteSetStringPairInOneBatch(benchmark::State& state) {
  BenchFolder folder;
  engine::Logger log;
  std::vector<std::string> keys;
  auto store = FilledStore(folder, log, keys);
  const std::string value = R"({"value":-8584488374713009152})";
  // Values change on every step: rewriting identical bytes costs SQLite no write at all.
  std::int32_t day = 0;
  for (auto _ : state) {
    const engine::PrefWrite writes[] = {{"LAST_TIME_PLAY_KEY", std::string_view(value)},
                                        {"CURRENT_DAILY_REWARD_DAY_KEY", ++day}};
    if (!store->SetMany(writes)) state.SkipWithError("a write failed");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetStringPairInOneBatch)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SqliteGetInt(benchmark::State& state) {
  BenchFolder folder;
  engine::Logger log;
  std::vector<std::string> keys;
  auto store = FilledStore(folder, log, keys);
  std::size_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(keys[n++ % keys.size()]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetInt);

// A frame's reads: the same few dozen keys every frame (coins, settings, skins, song states).
void BM_SqliteGetIntFrameKeys(benchmark::State& state) {
  BenchFolder folder;
  engine::Logger log;
  std::vector<std::string> keys;
  auto store = FilledStore(folder, log, keys);
  keys.resize(40);
  std::size_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(keys[n++ % keys.size()]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetIntFrameKeys);

void BM_SqliteGetAbsent(benchmark::State& state) {
  BenchFolder folder;
  engine::Logger log;
  std::vector<std::string> keys;
  auto store = FilledStore(folder, log, keys);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("SONG_PLAYED_5_2023_RoadTrip", 0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetAbsent);

void BM_SqliteOpenWithCheckAndBackup(benchmark::State& state) {
  BenchFolder folder;
  engine::Logger log;
  std::vector<std::string> keys;
  FilledStore(folder, log, keys);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::SqlitePreferenceStore::Open(folder.Path(), log));
}
BENCHMARK(BM_SqliteOpenWithCheckAndBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

// The usual start: the last session wrote something, so the backup copy is taken.
void BM_SqliteOpenAfterASessionThatWrote(benchmark::State& state) {
  BenchFolder folder;
  engine::Logger log;
  std::vector<std::string> keys;
  FilledStore(folder, log, keys);
  int session = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::SqlitePreferenceStore::Open(folder.Path(), log)->SetInt("sessions", ++session);
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine::SqlitePreferenceStore::Open(folder.Path(), log));
  }
}
BENCHMARK(BM_SqliteOpenAfterASessionThatWrote)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemoryGetInt(benchmark::State& state) {
  engine::Logger log;
  engine::MemoryPreferenceStore store(log);
  store.SetInt("coint", 250);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("coint"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemoryGetInt);

}  // namespace
