/*
 * Takes an exclusive flock on the file's folder, held until LetGo closes the descriptor.
 */
#include "scores/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace scores {

FolderLock::FolderLock(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Retried while a signal interrupts the wait.
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  handle_ = fd;
}

void FolderLock::LetGo() {
  if (Held()) ::close(static_cast<int>(handle_));
  handle_ = kNoHandle;
}

}  // namespace scores
