#include "scores/processes.hpp"

#include <windows.h>

namespace scores {

ProcessId ThisProcess() {
  return static_cast<ProcessId>(::GetCurrentProcessId());
}

bool ProcessRuns(ProcessId process) {
  const HANDLE handle = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
  // ERROR_INVALID_PARAMETER: no process has that id; any other refusal (another user's
  // process) says that one does.
  if (!handle) return ::GetLastError() != ERROR_INVALID_PARAMETER;
  // An ended process can still be held open by another; it is signalled once it has ended,
  // whatever exit code it left.
  const bool runs = ::WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
  ::CloseHandle(handle);
  return runs;
}

}  // namespace scores
