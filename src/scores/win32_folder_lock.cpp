#include "scores/folder_lock.hpp"

#include <windows.h>

namespace scores {
namespace {

// Windows locks no folder, so every copy locks the whole of this file in it. It stays
// there, empty, between saves.
const std::filesystem::path kLockFileName = "vorezore.lock";

HANDLE OpenLockFile(const std::filesystem::path& path) {
  // Not shared for deleting: a lock file removed while held would let the next copy make
  // and lock another.
  constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE;
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShared, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (file != INVALID_HANDLE_VALUE) return file;
  // A folder this user may not write still holds the lock file another user made.
  return ::CreateFileW(path.c_str(), GENERIC_READ, kShared, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const HANDLE lockFile = OpenLockFile(folder / kLockFileName);
  if (lockFile == INVALID_HANDLE_VALUE) return;
  OVERLAPPED whole{};  // from the first byte, for as many as there can be
  if (!::LockFileEx(lockFile, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    ::CloseHandle(lockFile);
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(lockFile);
}

void FolderLock::LetGo() {
  if (Held()) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = kNoHandle;
}

}  // namespace scores
