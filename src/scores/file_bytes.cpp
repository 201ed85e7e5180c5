#include "scores/file_bytes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "common/regular_file.hpp"
#include "scores/new_files.hpp"
#include "common/regular_file.hpp"

namespace scores {
namespace {

// Reads to the end, or to one byte past kMaxReadBytes.
bool ReadAll(int fd, std::string& bytes) {
  char chunk[65536];
  while (bytes.size() <= kMaxReadBytes) {
    const std::size_t wanted = std::min(sizeof chunk, kMaxReadBytes + 1 - bytes.size());
    const ssize_t got = ::read(fd, chunk, wanted);
    if (got == 0) return true;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

// The new file beside the target: closed when done with, removed unless it was renamed.
class NewFile {
 public:
  explicit NewFile(std::filesystem::path path) : path_(std::move(path)) {
    ::unlink(path_.c_str());  // left over from a save of this process that was cut short
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    error_ = fd_ < 0 ? errno : 0;
  }
  ~NewFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  bool Opened() const { return fd_ >= 0; }
  int OpenError() const { return error_; }
  int Fd() const { return fd_; }
  const std::filesystem::path& Path() const { return path_; }

  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }
  bool RenameOver(const std::filesystem::path& target) {
    renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  int error_ = 0;
  bool renamed_ = false;
};

// Keeps the target's permissions; a first file gets the usual ones (0666 less the umask).
bool TakePermissions(int fd, const std::filesystem::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) return errno == ENOENT;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Makes the rename itself durable; the save has succeeded whether or not this does.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool IsPermissionError(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  const int fd = common::OpenRegularFile(path, O_RDONLY);
  if (fd < 0) {
    return {errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable, {}};
  }
  FileBytes file = ReadOpenFile(fd);
  ::close(fd);
  return file;
}

FileBytes ReadOpenFile(int fd) {
  FileBytes file;
  const bool read = ::lseek(fd, 0, SEEK_SET) == 0 && ReadAll(fd, file.Bytes);
  file.State = read ? FileState::Read : FileState::Unreadable;
  if (!read) file.Bytes.clear();
  if (file.Bytes.size() > kMaxReadBytes) {
    file.State = FileState::TooLarge;
    file.Bytes.resize(kMaxReadBytes);
  }
  return file;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

Replaced ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                     const BeforeReplace& beforeReplace) {
  NewFile file(NewFilePath(target));
  if (!file.Opened())
    return IsPermissionError(file.OpenError()) ? Replaced::NoNewFile : Replaced::Failed;
  if (!TakePermissions(file.Fd(), target)) return Replaced::Failed;
  if (!WriteAll(file.Fd(), bytes) || ::fsync(file.Fd()) != 0 || !file.Close()) {
    return Replaced::Failed;
  }
  if (beforeReplace) beforeReplace(file.Path());
  if (!file.RenameOver(target)) return Replaced::Failed;
  SyncFolder(target.parent_path());
  return Replaced::Yes;
}

}  // namespace scores
