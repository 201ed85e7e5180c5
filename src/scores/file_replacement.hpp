#pragma once

#include <filesystem>

#include "common/regular_file.hpp"

namespace scores {

// A new file beside a target, written and then put in the target's place by a rename, so
// that the target holds either its old bytes or the new ones. Removed unless it took the
// target's place.
class FileReplacement {
 public:
  // Makes the file at `path`, first removing one a save of this process left there.
  explicit FileReplacement(std::filesystem::path path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The new file, open for writing once made; its Error() says why it was not.
  common::RegularFile& File() { return file_; }
  const std::filesystem::path& Path() const { return path_; }

  // Gives the file the target's permissions; a first file keeps the usual ones.
  bool TakePermissionsOf(const std::filesystem::path& target);

  // Closed and renamed over the target, which may be missing; the rename is made durable
  // where the system lets it be, and the save has succeeded whether or not it is.
  bool ReplaceTarget(const std::filesystem::path& target);

 private:
  std::filesystem::path path_;
  common::RegularFile file_;
  bool renamed_ = false;
};

}  // namespace scores
