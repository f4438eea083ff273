#include "GameRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace runnertest {

GameRun GameRun::Of(const std::string& commandLine, const std::string& errorFile) {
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
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

}  // namespace runnertest
