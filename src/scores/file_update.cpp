#include "scores/file_update.hpp"

#include <string>

#include "scores/file_paths.hpp"
#include "scores/new_files.hpp"

namespace scores {

FileUpdate::FileUpdate(const std::filesystem::path& path) : target_(FollowLinks(path)) {
  if (!target_) {
    current_.State = FileState::Unreadable;
    return;
  }
  lock_ = FolderLock(*target_);
  RemoveLeftoverNewFiles(*target_);
  OpenFile();
}

void FileUpdate::OpenFile() {
  using common::FileAccess;
  using common::LastLink;
  using common::RegularFile;
  file_ = RegularFile::Open(*target_, FileAccess::ReadWrite, LastLink::Refuse);
  mayWrite_ = file_.IsOpen();
  if (!file_.IsOpen() && file_.Error() == common::OpenError::Denied) {
    file_ = RegularFile::Open(*target_, FileAccess::Read, LastLink::Refuse);
  }
  if (!file_.IsOpen()) {
    current_.State =
        file_.Error() == common::OpenError::Missing ? FileState::Missing : FileState::Unreadable;
    return;
  }
  current_ = ReadOpenFile(file_);
}

bool FileUpdate::Write(std::string_view bytes, const BeforeReplace& beforeReplace) {
  // Only a file read whole, or none, is written: anything else would lose what it holds.
  if (current_.State != FileState::Read && current_.State != FileState::Missing) return false;
  // A file the player protected stays as it is, though the folder would let it be replaced.
  if (current_.State == FileState::Read && !mayWrite_) return false;
  // Windows renames nothing over a file that is open, so the old file is let go of once the
  // new one is complete; the folder's lock still holds.
  const BeforeReplace letGo = [&](const std::filesystem::path& written) {
    file_ = {};
    if (beforeReplace) beforeReplace(written);
  };
  switch (ReplaceFile(*target_, bytes, letGo)) {
    case Replaced::Yes:
      return true;
    case Replaced::NoNewFile:
      return current_.State == FileState::Read && WriteInPlace(bytes, beforeReplace);
    case Replaced::Failed:
      break;
  }
  return false;
}

// Not atomic, as no rewrite in place can be, but a kill at any step leaves the old bytes or
// the new ones, never the new followed by the old file's tail: the new bytes go in one
// write, padded with blanks (which end any line without changing what it reads as) to at
// least the old length, and the padding is cut off only once they are on disk. The room
// for longer bytes is taken first, so that a full disk stops the save before it changes
// anything; the file's length changes only with the write itself.
bool FileUpdate::WriteInPlace(std::string_view bytes, const BeforeReplace& beforeCut) {
  const std::size_t oldSize = current_.Bytes.size();
  if (bytes.size() > oldSize && !file_.Reserve(bytes.size())) return false;
  std::string padded(bytes);
  if (padded.size() < oldSize) padded.append(oldSize - padded.size(), ' ');
  if (!file_.Rewind() || !file_.WriteAll(padded) || !file_.Sync()) return false;
  if (beforeCut && padded.size() != bytes.size()) beforeCut(*target_);
  return file_.Truncate(bytes.size()) && file_.Sync();
}

}  // namespace scores
