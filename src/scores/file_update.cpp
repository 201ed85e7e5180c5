#include "scores/file_update.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "scores/file_paths.hpp"
#include "common/regular_file.hpp"
#include "scores/new_files.hpp"

namespace scores {
namespace {

// Waits for the lock. Where the folder cannot be opened or locked, the save goes on
// without one, as it always did.
int LockFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  return fd;
}

}  // namespace

FileUpdate::FileUpdate(const std::filesystem::path& path) : target_(FollowLinks(path)) {
  if (!target_) {
    current_.State = FileState::Unreadable;
    return;
  }
  lockFd_ = LockFolder(*target_);
  RemoveLeftoverNewFiles(*target_);
  OpenFile();
}

FileUpdate::~FileUpdate() {
  if (fileFd_ >= 0) ::close(fileFd_);
  if (lockFd_ >= 0) ::close(lockFd_);
}

void FileUpdate::OpenFile() {
  fileFd_ = common::OpenRegularFile(*target_, O_RDWR | O_NOFOLLOW);
  mayWrite_ = fileFd_ >= 0;
  if (fileFd_ < 0 && IsPermissionError(errno))
    fileFd_ = common::OpenRegularFile(*target_, O_RDONLY | O_NOFOLLOW);
  if (fileFd_ < 0) {
    current_.State = errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    return;
  }
  current_ = ReadOpenFile(fileFd_);
}

bool FileUpdate::Write(std::string_view bytes, const BeforeReplace& beforeReplace) {
  if (current_.State == FileState::Unreadable) return false;
  // A file the player protected stays as it is, though the folder would let it be replaced.
  if (current_.State == FileState::Read && !mayWrite_) return false;
  switch (ReplaceFile(*target_, bytes, beforeReplace)) {
    case Replaced::Yes:
      return true;
    case Replaced::NoNewFile:
      return current_.State == FileState::Read && WriteInPlace(bytes);
    case Replaced::Failed:
      break;
  }
  return false;
}

// Not atomic: the room for the new bytes is taken first, so that a full disk stops the
// save before it changes anything.
bool FileUpdate::WriteInPlace(std::string_view bytes) const {
  const auto size = static_cast<off_t>(bytes.size());
  if (bytes.size() > current_.Bytes.size()) {
    const int error = ::posix_fallocate(fileFd_, 0, size);
    if (error != 0 && error != EOPNOTSUPP && error != EINVAL) return false;
  }
  return ::lseek(fileFd_, 0, SEEK_SET) == 0 && WriteAll(fileFd_, bytes) &&
         ::ftruncate(fileFd_, size) == 0 && ::fsync(fileFd_) == 0;
}

}  // namespace scores
