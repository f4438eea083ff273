// The child of the crash test: writes numbered steps to the store as fast as it can and reports
// each one on file descriptor 3 only after its commit has returned. It is killed at a random
// moment; it never stops on its own before the step limit.
//
// Each step writes, in one batch: "run R step I" = I, and the pair "pair.a" = "pair.b" =
// R*100000+I.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "prefs/SqlitePreferenceStore.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string folder = argv[1];
  const int run = std::atoi(argv[2]);
  engine::Logger log;
  auto store = engine::SqlitePreferenceStore::Open(folder, log);
  if (!store->IsPersistent()) return 3;
  for (std::int32_t step = 0; step < 99999; ++step) {
    const std::string key = "run " + std::to_string(run) + " step " + std::to_string(step);
    const std::int32_t pair = run * 100000 + step;
    const engine::PrefWrite writes[] = {{key, step}, {"pair.a", pair}, {"pair.b", pair}};
    if (!store->SetMany(writes)) return 4;
    if (write(3, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) return 5;
  }
  return 0;
}
