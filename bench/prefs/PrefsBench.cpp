// Writes and reads per second of the player's store on a real file (full sync, so the write
// figure is bounded by the disk's flush time) and of the in-memory store tests use.
#include <benchmark/benchmark.h>
#include <stdlib.h>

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

void BM_MemoryGetInt(benchmark::State& state) {
  engine::Logger log;
  engine::MemoryPreferenceStore store(log);
  store.SetInt("coint", 250);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("coint"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemoryGetInt);

}  // namespace
