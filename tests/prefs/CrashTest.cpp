// Killing the game at any moment loses no write that had returned, tears no batch and leaves a
// sound file. A child process writes and acknowledges; the parent kills it with SIGKILL at
// random moments and checks the store after every kill.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "prefs/SqlitePreferenceStore.h"

extern char** environ;

namespace {

struct WriterRun {
  std::vector<std::int32_t> acknowledged;
  int status = 0;
};

// When a run is killed: `delay` after the writer started (start-up), or after its first
// acknowledged write (the writing loop). Timing the loop from the run's own first
// acknowledgement keeps the kills in it however slow start-up is on a loaded machine.
struct KillAt {
  bool afterFirstAck = true;
  std::chrono::microseconds delay{0};
};

// Starts the writer, kills it as `at` says and collects its acknowledgements; `untilFirstAck`
// gets how long the writer took to its first acknowledgement, when it got there.
WriterRun RunAndKill(const std::string& folder, int run, KillAt at,
                     std::chrono::microseconds& untilFirstAck) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  const std::string runText = std::to_string(run);
  char* const args[] = {const_cast<char*>(PREFS_CRASH_WRITER), const_cast<char*>(folder.c_str()),
                        const_cast<char*>(runText.c_str()), nullptr};
  pid_t pid = -1;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, PREFS_CRASH_WRITER, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  WriterRun result;
  if (spawned != 0) {
    close(fds[0]);
    result.status = -1;
    return result;
  }
  if (at.afterFirstAck) {
    std::int32_t first;
    if (read(fds[0], &first, sizeof first) == static_cast<ssize_t>(sizeof first)) {
      result.acknowledged.push_back(first);
      untilFirstAck = std::chrono::duration_cast<std::chrono::microseconds>(
          std::chrono::steady_clock::now() - start);
    }
  }
  std::this_thread::sleep_for(at.delay);
  kill(pid, SIGKILL);
  waitpid(pid, &result.status, 0);
  std::int32_t step;
  while (read(fds[0], &step, sizeof step) == static_cast<ssize_t>(sizeof step)) {
    result.acknowledged.push_back(step);
  }
  close(fds[0]);
  return result;
}

}  // namespace

TEST(CrashSafety, EveryAcknowledgedWriteSurvivesSigkillAndNoBatchIsTorn) {
  TempFolder folder;
  engine::Logger log;
  log.SetEcho(false);
  log.StartCapture();
  std::mt19937 random(20240611);
  // Three runs in four are killed in the writing loop, within 12 ms of their first
  // acknowledgement; the fourth at a random moment of start-up, as long as the last run that
  // got there took to reach its first acknowledgement.
  std::uniform_int_distribution<std::int64_t> loopUs(0, 12000);
  std::uniform_real_distribution<double> startUpShare(0.0, 1.0);
  std::chrono::microseconds startUp{0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(12);
  int runs = 0;
  int killedWhileWriting = 0;
  std::int64_t acknowledgedTotal = 0;
  for (; runs < 1000 && std::chrono::steady_clock::now() < deadline; ++runs) {
    KillAt at{runs % 4 != 3 || startUp.count() == 0, std::chrono::microseconds(loopUs(random))};
    if (!at.afterFirstAck) {
      at.delay = std::chrono::microseconds(
          static_cast<std::int64_t>(startUpShare(random) * static_cast<double>(startUp.count())));
    }
    const WriterRun run = RunAndKill(folder.Path().string(), runs, at, startUp);
    ASSERT_TRUE(WIFSIGNALED(run.status)) << "run " << runs << " ended on its own: " << run.status;
    killedWhileWriting += run.acknowledged.empty() ? 0 : 1;
    acknowledgedTotal += static_cast<std::int64_t>(run.acknowledged.size());

    engine::SqlitePreferenceStore::Options options;
    options.backup = false;  // the child backs up at every start already
    auto store = engine::SqlitePreferenceStore::Open(folder.Path(), log, options);
    ASSERT_TRUE(store->IsPersistent());
    ASSERT_EQ(store->CheckIntegrity(), "") << "after run " << runs;
    for (std::int32_t step : run.acknowledged) {
      ASSERT_EQ(store->GetInt("run " + std::to_string(runs) + " step " + std::to_string(step), -1),
                step)
          << "run " << runs;
    }
    const int a = store->GetInt("pair.a", -1);  // absent together before the first step
    ASSERT_EQ(a, store->GetInt("pair.b", -1)) << "torn pair after run " << runs;
    if (!run.acknowledged.empty()) {
      ASSERT_GE(a, runs * 100000 + run.acknowledged.back()) << "run " << runs;
    }
  }
  // Every kill in the writing loop leaves a log behind, which the next start keeps a copy of
  // with a warning; nothing else may be reported.
  for (const engine::LogLine& line : log.Captured()) {
    if (line.level == engine::LogLevel::Warning &&
        line.text.find("did not end cleanly") != std::string::npos) {
      continue;
    }
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  }
  EXPECT_GE(killedWhileWriting, runs / 2);
  RecordProperty("runs", runs);
  RecordProperty("acknowledged", static_cast<int>(acknowledgedTotal));
}
