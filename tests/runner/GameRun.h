#pragma once

#include <string>

namespace runnertest {

// One run of a program: its exit status and what it wrote on standard output. Standard error
// goes to `errorFile` when one is given, else it is dropped. Tests start many runs at once; at
// most half as many as the machine has cores go at a time, so that a sanitizer build (several
// hundred MB a game) never runs the machine out of memory.
struct GameRun {
  int status = -1;
  std::string out;

  static GameRun Of(const std::string& commandLine, const std::string& errorFile = {});
};

}  // namespace runnertest
