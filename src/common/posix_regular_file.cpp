/*
 * Implements RegularFile on POSIX. Open checks with stat that the path names a regular file, opens
 * it with flags that never wait and never take a terminal, then checks again with fstat on the
 * descriptor. Anything not regular is reported as ENXIO, which ErrorOf turns into NotRegular. The
 * other methods each wrap one system call on the descriptor held in the handle, and reads and
 * writes are retried when a signal interrupts them.
 */
#include "common/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace common {
namespace {

// Maps errno after a failed open; codes not listed, such as ELOOP from O_NOFOLLOW meeting a link,
// become Failed.
OpenError ErrorOf(int error) {
  switch (error) {
    case ENOENT:
      return OpenError::Missing;
    case ENOTDIR:
      return OpenError::NoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
      return OpenError::Denied;
    case ENXIO:
      return OpenError::NotRegular;
    default:
      return OpenError::Failed;
  }
}

int OpenRegularFile(const std::filesystem::path& path, int flags) {
  // Looked at first, so that nothing else is even opened: opening a device can do things.
  struct stat status {};
  // A failed stat refuses nothing here, so that open reports the real reason, such as ENOENT.
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    errno = ENXIO;
    return -1;
  }
  // O_NONBLOCK keeps open from waiting on a FIFO without a writer, and O_NOCTTY keeps a terminal
  // from becoming the controlling one.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  // Checked again on what was opened, in case the path changed in between.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    errno = ENXIO;
    return -1;
  }
  return fd;
}

int Fd(RegularFile::Handle handle) {
  return static_cast<int>(handle);
}

}  // namespace

RegularFile RegularFile::Open(const std::filesystem::path& path, FileAccess access,
                              LastLink lastLink) {
  int flags = access == FileAccess::ReadWrite ? O_RDWR : O_RDONLY;
  // O_NOFOLLOW refuses only a link at the path's end; links among the folders on the way are still
  // followed.
  if (lastLink == LastLink::Refuse) flags |= O_NOFOLLOW;
  const int fd = OpenRegularFile(path, flags);
  if (fd < 0) return {kNoHandle, ErrorOf(errno)};
  return {fd, OpenError::None};
}

RegularFile RegularFile::CreateNew(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return {kNoHandle, ErrorOf(errno)};
  return {fd, OpenError::None};
}

std::ptrdiff_t RegularFile::Read(void* buffer, std::size_t size) {
  for (;;) {
    // Only EINTR is retried; a short count is returned as it is, so a caller that wants more must
    // read again.
    const ssize_t got = ::read(Fd(handle_), buffer, size);
    if (got < 0 && errno == EINTR) continue;
    return got;
  }
}

bool RegularFile::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(Fd(handle_), bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    // A count of zero would loop forever, so it fails like an error.
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

bool RegularFile::Rewind() {
  return ::lseek(Fd(handle_), 0, SEEK_SET) == 0;
}

bool RegularFile::Sync() {
  return ::fsync(Fd(handle_)) == 0;
}

bool RegularFile::Truncate(std::uint64_t size) {
  return ::ftruncate(Fd(handle_), static_cast<off_t>(size)) == 0;
}

bool RegularFile::Reserve(std::uint64_t size) {
  // Where the file system or kernel cannot reserve room, the answer is true; only other errors,
  // such as ENOSPC, give false.
  return ::fallocate(Fd(handle_), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0 ||
         errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL;
}

bool RegularFile::CloseOwned() {
  if (!IsOpen()) return true;
  const bool closed = ::close(Fd(handle_)) == 0;
  // Cleared even when close fails, so a second call, such as the destructor's, does nothing.
  handle_ = kNoHandle;
  return closed;
}

}  // namespace common
