#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

namespace common {

// Why a file could not be opened or made.
enum class OpenError {
  None,
  Missing,     // it does not exist, or a folder on the way does not
  NoFolder,    // something on the way is no folder
  Denied,      // this user may not, or the file system is read-only
  NotRegular,  // it is a folder, a FIFO, a device or another thing that is no plain file
  Failed,      // anything else
};

enum class FileAccess { Read, ReadWrite };
// Whether a symbolic link at the path's end is followed or refused (as NotRegular or Failed).
enum class LastLink { Follow, Refuse };

// An open regular file, closed with its owner. Opening one never waits on anything else a
// path can name (a FIFO without a writer, a device). Each system's calls are in its own
// file (posix_regular_file.cpp, win32_regular_file.cpp).
class RegularFile {
 public:
  // The system's own handle: a file descriptor, or a Windows HANDLE; -1 for none on both.
  using Handle = std::intptr_t;
  static constexpr Handle kNoHandle = -1;

  RegularFile() = default;
  ~RegularFile() { CloseOwned(); }
  RegularFile(RegularFile&& other) noexcept
      : handle_(std::exchange(other.handle_, kNoHandle)), error_(other.error_) {}
  RegularFile& operator=(RegularFile&& other) noexcept {
    if (this != &other) {
      CloseOwned();
      handle_ = std::exchange(other.handle_, kNoHandle);
      error_ = other.error_;
    }
    return *this;
  }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // A regular file, or a link to one where links are followed.
  static RegularFile Open(const std::filesystem::path& path, FileAccess access,
                          LastLink lastLink = LastLink::Follow);
  // A file made for writing that did not exist before (mode 0666 less the umask on POSIX).
  static RegularFile CreateNew(const std::filesystem::path& path);

  bool IsOpen() const { return handle_ != kNoHandle; }
  // Why it is not open; None while it is.
  OpenError Error() const { return error_; }
  Handle NativeHandle() const { return handle_; }

  // Up to `size` bytes at the current offset: how many were read, 0 at the end, -1 on error.
  std::ptrdiff_t Read(void* buffer, std::size_t size);
  // Writes every byte at the current offset.
  bool WriteAll(std::string_view bytes);
  bool Rewind();
  // Flushes what was written to the disk.
  bool Sync();
  // Sets the length without moving the offset.
  bool Truncate(std::uint64_t size);
  // Takes room on the disk for `size` bytes without changing the length, so that a full
  // disk shows before anything is written. True where the file system cannot do so.
  bool Reserve(std::uint64_t size);
  // Closes it now; false when the system reports that writing it failed.
  bool Close() { return CloseOwned(); }

 private:
  RegularFile(Handle handle, OpenError error) : handle_(handle), error_(error) {}
  // Closes the handle, if any, and holds none; false when the system reports an error.
  bool CloseOwned();

  Handle handle_ = kNoHandle;
  OpenError error_ = OpenError::None;
};

}  // namespace common
