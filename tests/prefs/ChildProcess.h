#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// Runs part of a test in a forked child: as a player without rights over root's files (the
// tests also run as root, who may read and write anything), or as a game that is killed.
namespace prefstest {

constexpr uid_t kNobody = 65534;

// Runs `body` in a child and returns its exit status (-1 when it did not exit). As root the
// child first gives up root for the unprivileged user "nobody"; as anyone else it keeps its
// own rights. `body` reports back through its status and through files or pipes.
inline int RunWithoutRights(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(120);
    _exit(body());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `body` in a child, as a game killed in the middle of a session: `body` calls the
// function it is given at the moment to be killed, which never returns. Returns once the child
// is gone; false when it never got there.
inline bool RunAndKill(const std::function<void(const std::function<void()>& killHere)>& body) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    body([&fds] {
      const char done = 1;
      if (write(fds[1], &done, 1) != 1) _exit(1);
      for (;;) pause();
    });
    _exit(1);
  }
  close(fds[1]);
  char done = 0;
  const bool reached = pid > 0 && read(fds[0], &done, 1) == 1;
  close(fds[0]);
  if (pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return reached;
}

}  // namespace prefstest
