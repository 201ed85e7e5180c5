#include "common/regular_file.hpp"

#include <windows.h>

#include <algorithm>

namespace common {
namespace {

OpenError ErrorOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return OpenError::Missing;
    case ERROR_DIRECTORY:
      return OpenError::NoFolder;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return OpenError::Denied;
    default:
      return OpenError::Failed;
  }
}

HANDLE Native(RegularFile::Handle handle) {
  return reinterpret_cast<HANDLE>(handle);
}

RegularFile::Handle Portable(HANDLE handle) {
  return reinterpret_cast<RegularFile::Handle>(handle);
}

// Folders and devices are refused before they are opened: opening a device can do things.
bool LooksRegular(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes == INVALID_FILE_ATTRIBUTES ||
         !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

// Checked again on what was opened, in case the path changed in between.
bool IsRegular(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  return ::GetFileType(file) == FILE_TYPE_DISK &&
         ::GetFileInformationByHandle(file, &information) &&
         !(information.dwFileAttributes &
           (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT));
}

}  // namespace

RegularFile RegularFile::Open(const std::filesystem::path& path, FileAccess access,
                              LastLink lastLink) {
  if (!LooksRegular(path)) return {kNoHandle, OpenError::NotRegular};
  const DWORD wanted =
      access == FileAccess::ReadWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  // Other copies of the game may read the file, and rename a new one over it, meanwhile.
  constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  // A link opened as itself reads as no regular file, as O_NOFOLLOW refuses it on POSIX.
  const DWORD flags =
      FILE_ATTRIBUTE_NORMAL | (lastLink == LastLink::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  const HANDLE file =
      ::CreateFileW(path.c_str(), wanted, kShared, nullptr, OPEN_EXISTING, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {kNoHandle, ErrorOf(::GetLastError())};
  if (!IsRegular(file)) {
    ::CloseHandle(file);
    return {kNoHandle, OpenError::NotRegular};
  }
  return {Portable(file), OpenError::None};
}

RegularFile RegularFile::CreateNew(const std::filesystem::path& path) {
  // WRITE_DAC and READ_CONTROL: the new file may take over its target's permissions.
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE | WRITE_DAC | READ_CONTROL,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {kNoHandle, ErrorOf(::GetLastError())};
  return {Portable(file), OpenError::None};
}

std::ptrdiff_t RegularFile::Read(void* buffer, std::size_t size) {
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  DWORD got = 0;
  if (!::ReadFile(Native(handle_), buffer, wanted, &got, nullptr)) return -1;
  return static_cast<std::ptrdiff_t>(got);
}

bool RegularFile::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
    DWORD put = 0;
    if (!::WriteFile(Native(handle_), bytes.data(), wanted, &put, nullptr) || put == 0) {
      return false;
    }
    bytes.remove_prefix(put);
  }
  return true;
}

bool RegularFile::Rewind() {
  LARGE_INTEGER start{};
  return ::SetFilePointerEx(Native(handle_), start, nullptr, FILE_BEGIN);
}

bool RegularFile::Sync() {
  return ::FlushFileBuffers(Native(handle_));
}

bool RegularFile::Truncate(std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  return ::SetFileInformationByHandle(Native(handle_), FileEndOfFileInfo, &end, sizeof end);
}

bool RegularFile::Reserve(std::uint64_t size) {
  // Windows cuts a file to a smaller room.
  LARGE_INTEGER length{};
  if (!::GetFileSizeEx(Native(handle_), &length)) return false;
  if (size <= static_cast<std::uint64_t>(length.QuadPart)) return true;
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
  if (::SetFileInformationByHandle(Native(handle_), FileAllocationInfo, &room, sizeof room)) {
    return true;
  }
  // Only a full disk says no; elsewhere the file system takes no room ahead.
  const DWORD error = ::GetLastError();
  return error != ERROR_DISK_FULL && error != ERROR_HANDLE_DISK_FULL;
}

bool RegularFile::CloseOwned() {
  if (!IsOpen()) return true;
  const bool closed = ::CloseHandle(Native(handle_));
  handle_ = kNoHandle;
  return closed;
}

}  // namespace common
