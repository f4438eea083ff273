/*
 * Runs a shell command to its end, collecting standard output and exit status, while a
 * process-wide semaphore limits how many run at once.
 */
#include "GameRun.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <semaphore>
#include <thread>

namespace runnertest {

namespace {

// Holds one of the slots for concurrent runs while it lives.
class RunSlot {
 public:
  RunSlot() { Slots().acquire(); }
  ~RunSlot() { Slots().release(); }
  RunSlot(const RunSlot&) = delete;
  RunSlot& operator=(const RunSlot&) = delete;

 private:
  static std::counting_semaphore<>& Slots() {
    // Never fewer than two: 16 hardware threads give 8 slots, and an unknown count, reported as 0,
    // gives 2.
    static std::counting_semaphore<> slots(
        static_cast<std::ptrdiff_t>(std::max(2u, std::thread::hardware_concurrency() / 2)));
    return slots;
  }
};

}  // namespace

GameRun GameRun::Of(const std::string& commandLine, const std::string& errorFile) {
  // Held until return, so the slot outlasts pclose's wait for the program.
  const RunSlot slot;
  GameRun run;
  const std::string command =
      commandLine + " 2>" + (errorFile.empty() ? std::string("/dev/null") : "'" + errorFile + "'");
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), n);
  const int raw = pclose(pipe);
  // A shell ended by a signal gives -1, the same as a failed popen.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

}  // namespace runnertest
