/*
 * While a guard lives, a fork hook registered only once makes each child this process forks ask
 * the kernel to kill it with SIGKILL when its parent dies.
 */
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>

#include "forked_box_guard.hpp"

namespace platform {

namespace {

// Set by a guard and read in the child just after fork; 0 means no guard lives.
std::atomic<pid_t> systemBoxParent{0};

void DieWithSystemBoxParent() {
  const pid_t parent = systemBoxParent.load();
  if (parent == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);  // the parent went before the line above
}

}  // namespace

ForkedBoxGuard::ForkedBoxGuard() {
  static std::once_flag registered;
  std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, DieWithSystemBoxParent); });
  systemBoxParent = getpid();
}

ForkedBoxGuard::~ForkedBoxGuard() {
  systemBoxParent = 0;
}

}  // namespace platform
