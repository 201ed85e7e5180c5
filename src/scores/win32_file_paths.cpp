#include "scores/file_paths.hpp"

#include <windows.h>

#include <string>

namespace scores {
namespace {

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The full path of the file a link leads to, by opening it: Windows follows the links and
// names what it opened. Nothing where the links go round or lead nowhere.
std::optional<std::filesystem::path> FinalPath(const std::filesystem::path& path) {
  // No access asked for: the file is only named. FILE_FLAG_BACKUP_SEMANTICS opens folders.
  const HANDLE file =
      ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring name(MAX_PATH, L'\0');
  DWORD length = ::GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length >= name.size()) {
    name.resize(length);
    length = ::GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()),
                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  ::CloseHandle(file);
  if (length == 0 || length >= name.size()) return std::nullopt;
  name.resize(length);
  return std::filesystem::path(name);
}

}  // namespace

// A new folder inherits its permissions from the one it is made in: under the player's
// application data, this user's alone.
bool MakeFolders(const std::filesystem::path& folder) {
  if (folder.empty()) return true;
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return attributes & FILE_ATTRIBUTE_DIRECTORY;
  if (!IsMissing(::GetLastError())) return false;
  const std::filesystem::path parent = folder.parent_path();
  if (parent != folder && !MakeFolders(parent)) return false;
  // ERROR_ALREADY_EXISTS: another copy of the game made it just now.
  return ::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

// A path that ends in no link is the file itself, whether or not it exists. A link (a
// symbolic link or a junction) is followed to its file; one to a missing file is refused,
// as Windows names no file it cannot open.
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (IsMissing(::GetLastError())) return path;
    return std::nullopt;
  }
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
  return FinalPath(path);
}

}  // namespace scores
