#include "scores/file_replacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace scores {
namespace {

// Makes the rename itself durable; the save has succeeded whether or not this does.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Keeps the target's permissions; a first file gets the usual ones (0666 less the umask).
bool FileReplacement::TakePermissionsOf(const std::filesystem::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) return errno == ENOENT;
  return ::fchmod(static_cast<int>(file_.NativeHandle()), old.st_mode & 07777) == 0;
}

bool FileReplacement::ReplaceTarget(const std::filesystem::path& target) {
  if (!file_.Close()) return false;
  renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
  if (renamed_) SyncFolder(target.parent_path());
  return renamed_;
}

}  // namespace scores
