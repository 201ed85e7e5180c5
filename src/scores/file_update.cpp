#include "scores/file_update.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/regular_file.hpp"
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
  // Only a file read whole, or none, is written: anything else would lose what it holds.
  if (current_.State != FileState::Read && current_.State != FileState::Missing) return false;
  // A file the player protected stays as it is, though the folder would let it be replaced.
  if (current_.State == FileState::Read && !mayWrite_) return false;
  switch (ReplaceFile(*target_, bytes, beforeReplace)) {
    case Replaced::Yes:
      return true;
    case Replaced::NoNewFile:
      return current_.State == FileState::Read && WriteInPlace(bytes, beforeReplace);
    case Replaced::Failed:
      break;
  }
  return false;
}

// Not atomic, as no rewrite in place can be, but a kill at any step leaves the old bytes or
// the new ones, never the new followed by the old file's tail: the new bytes go in one
// write, padded with blanks (which end any line without changing what it reads as) to at
// least the old length, and the padding is cut off only once they are on disk. The room
// for longer bytes is taken first, so that a full disk stops the save before it changes
// anything; the file's length changes only with the write itself.
bool FileUpdate::WriteInPlace(std::string_view bytes, const BeforeReplace& beforeCut) const {
  const std::size_t oldSize = current_.Bytes.size();
  const auto size = static_cast<off_t>(bytes.size());
  if (bytes.size() > oldSize && ::fallocate(fileFd_, FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
    return false;
  }
  std::string padded(bytes);
  if (padded.size() < oldSize) padded.append(oldSize - padded.size(), ' ');
  if (::lseek(fileFd_, 0, SEEK_SET) != 0 || !WriteAll(fileFd_, padded) || ::fsync(fileFd_) != 0) {
    return false;
  }
  if (beforeCut && padded.size() != bytes.size()) beforeCut(*target_);
  return ::ftruncate(fileFd_, size) == 0 && ::fsync(fileFd_) == 0;
}

}  // namespace scores
