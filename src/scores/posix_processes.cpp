#include "scores/processes.hpp"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace scores {

ProcessId ThisProcess() {
  return static_cast<ProcessId>(::getpid());
}

bool ProcessRuns(ProcessId process) {
  // EPERM: it runs, as another user.
  return ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
}

}  // namespace scores
