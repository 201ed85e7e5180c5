#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "common/regular_file.hpp"
#include "scores/file_bytes.hpp"
#include "scores/folder_lock.hpp"

namespace scores {

// One save of a file that other copies of the game may be saving at the same moment. From
// its making to its end it holds an exclusive lock, so that the file it read is still the
// file when it writes.
//
// The lock is on the folder the file is saved in, not on the file: a save renames a new
// file over the old one, and a copy waiting on the old file's lock would get it on a file
// no longer in the folder while a third copy locked the new one. The folder stays the same
// folder through the rename, can be locked where the player may not write it (a file there
// is written in place) and, unlike a lock file, leaves nothing behind. On NFS the local
// kernel keeps a folder's lock, so copies on one machine still wait for each other.
class FileUpdate {
 public:
  // Follows a symbolic link to the file it points to, waits for the lock, removes what
  // saves cut short left beside the file, and reads it.
  explicit FileUpdate(const std::filesystem::path& path);
  FileUpdate(const FileUpdate&) = delete;
  FileUpdate& operator=(const FileUpdate&) = delete;

  // The file as it stands under the lock; a save refuses one that is Unreadable.
  const FileBytes& Current() const { return current_; }

  // Stores the bytes in a new file renamed over the old one (see ReplaceFile), or over the
  // old bytes in place where the folder lets no new file be made; there `beforeReplace`
  // runs, given the file's own path, once the new bytes are on disk padded to the old
  // length, before the padding is cut off. False when the file may not or cannot be
  // written, or was not read whole; it is then as it was.
  bool Write(std::string_view bytes, const BeforeReplace& beforeReplace);

 private:
  void OpenFile();
  bool WriteInPlace(std::string_view bytes, const BeforeReplace& beforeCut);

  std::optional<std::filesystem::path> target_;
  FolderLock lock_;  // let go of after the file is closed
  common::RegularFile file_;
  bool mayWrite_ = false;  // whether the file as it is may be written by this user
  FileBytes current_;
};

}  // namespace scores
