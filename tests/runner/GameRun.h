#pragma once

#include <string>

namespace runnertest {

// One run of a program: its exit status and what it wrote on standard output. Standard error
// goes to `errorFile` when one is given, else it is dropped.
struct GameRun {
  int status = -1;
  std::string out;

  static GameRun Of(const std::string& commandLine, const std::string& errorFile = {});
};

}  // namespace runnertest
