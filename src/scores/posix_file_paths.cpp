/*
 * Creates missing folders from the top down with owner-only access, and follows a chain of
 * symbolic links to the path it ends at, which may not exist yet.
 */
#include "scores/file_paths.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace scores {
namespace {

constexpr mode_t kNewFolderMode = 0700;
// The kernel gives up after as many links in one path.
constexpr int kMaxLinks = 40;

}  // namespace

bool MakeFolders(const std::filesystem::path& folder) {
  if (folder.empty()) return true;
  struct stat status {};
  // stat follows links, so a link to a folder counts as one.
  if (::stat(folder.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
  if (errno != ENOENT) return false;
  const std::filesystem::path parent = folder.parent_path();
  // Stops at the root, where the parent is the path itself; the empty parent of a relative name
  // returns true.
  if (parent != folder && !MakeFolders(parent)) return false;
  // EEXIST: another copy of the game made it just now.
  return ::mkdir(folder.c_str(), kNewFolderMode) == 0 || errno == EEXIST;
}

std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
  std::filesystem::path at = path;
  // Allows 41 lstat calls, so a chain of up to 40 links resolves.
  for (int link = 0; link <= kMaxLinks; ++link) {
    struct stat status {};
    if (::lstat(at.c_str(), &status) != 0) {
      // A missing end, such as a dangling link's target, is given back as the path to create.
      if (errno == ENOENT) return at;
      return std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) return at;
    std::error_code error;
    const std::filesystem::path to = std::filesystem::read_symlink(at, error);
    if (error) return std::nullopt;
    // A relative target is taken from the link's own folder.
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  return std::nullopt;
}

}  // namespace scores
