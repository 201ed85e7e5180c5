#include "scores/file_bytes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace scores {
namespace {

bool ReadAll(int fd, std::string& bytes) {
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) return true;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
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

// The new file beside the target: closed when done with, removed unless it was renamed.
class NewFile {
 public:
  explicit NewFile(std::filesystem::path path) : path_(std::move(path)) {
    ::unlink(path_.c_str());  // left over from a save that was cut short
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  ~NewFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  bool Opened() const { return fd_ >= 0; }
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

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  FileBytes file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    file.State = errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
    return file;
  }
  const bool read = ReadAll(fd, file.Bytes);
  ::close(fd);
  file.State = read ? FileState::Read : FileState::Unreadable;
  if (!read) file.Bytes.clear();
  return file;
}

bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 const BeforeReplace& beforeReplace) {
  std::filesystem::path newPath = target;
  newPath += "." + std::to_string(::getpid()) + ".new";
  NewFile file(newPath);
  if (!file.Opened() || !TakePermissions(file.Fd(), target)) return false;
  if (!WriteAll(file.Fd(), bytes) || ::fsync(file.Fd()) != 0 || !file.Close()) return false;
  if (beforeReplace) beforeReplace(file.Path());
  if (!file.RenameOver(target)) return false;
  SyncFolder(target.parent_path());
  return true;
}

}  // namespace scores
