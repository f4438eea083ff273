/*
 * Starts xdg-open as a child process and keeps its pid so that Reap can collect it later without
 * blocking.
 */
#include "services/XdgAppStore.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Logger.h"

extern char** environ;

namespace engine {

XdgAppStore::~XdgAppStore() {
  Reap();
}

bool XdgAppStore::Launch(const std::string& url) {
  Reap();
  // posix_spawnp takes non-const argv pointers, hence the writable local copies.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log().Warning(std::string("xdg-open could not be started: ") + std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void XdgAppStore::Reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // ECHILD means there is no such child to wait for; 0 means it still runs and stays listed.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

}  // namespace engine
