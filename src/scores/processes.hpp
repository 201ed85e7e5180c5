#pragma once

#include <cstdint>

namespace scores {

// A process id as both systems hand them out (pid_t, DWORD): at most nine digits are read.
using ProcessId = std::uint32_t;

ProcessId ThisProcess();

// Whether a process of that id runs, as any user; when that cannot be told, it does.
bool ProcessRuns(ProcessId process);

}  // namespace scores
