#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

namespace scores {

// An exclusive lock on the folder a file is saved in, held while it lives, that other
// copies of the game wait for (see FileUpdate). POSIX locks the folder itself;
// Windows, which locks no folder, locks the whole of a lock file in it (LockFileEx).
class FolderLock {
 public:
  FolderLock() = default;
  // Waits for the lock on the file's folder. Where the folder cannot be opened or locked,
  // it holds none, and the save goes on without one, as it always did.
  explicit FolderLock(const std::filesystem::path& file);
  ~FolderLock() { LetGo(); }
  FolderLock(FolderLock&& other) noexcept : handle_(std::exchange(other.handle_, kNoHandle)) {}
  FolderLock& operator=(FolderLock&& other) noexcept {
    if (this != &other) {
      LetGo();
      handle_ = std::exchange(other.handle_, kNoHandle);
    }
    return *this;
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool Held() const { return handle_ != kNoHandle; }

 private:
  // Closes what holds the lock, which lets go of it.
  void LetGo();

  // A file descriptor, or a Windows HANDLE; -1 for none on both.
  static constexpr std::intptr_t kNoHandle = -1;
  std::intptr_t handle_ = kNoHandle;
};

}  // namespace scores
