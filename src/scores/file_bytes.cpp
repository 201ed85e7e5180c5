/*
 * Reads a file's bytes up to a cap, and replaces a file by writing a new one beside it and
 * renaming it over. ReadAll stops one byte past the cap, so ReadOpenFile can tell a file exactly
 * at the cap from a longer one, which it cuts to the cap and marks TooLarge. ReplaceFile runs its
 * steps in order: create, copy permissions, write, sync, close, run the hook, rename. An early
 * return leaves cleanup of the new file to the FileReplacement destructor.
 */
#include "scores/file_bytes.hpp"

#include <algorithm>
#include <cstddef>

#include "scores/file_replacement.hpp"
#include "scores/new_files.hpp"

namespace scores {
namespace {

// Reads to the end, or to one byte past kMaxReadBytes.
bool ReadAll(common::RegularFile& file, std::string& bytes) {
  char chunk[65536];
  while (bytes.size() <= kMaxReadBytes) {
    // Never asks past cap + 1. For example, with 1,048,560 bytes already read, it asks for 17.
    const std::size_t wanted = std::min(sizeof chunk, kMaxReadBytes + 1 - bytes.size());
    const std::ptrdiff_t got = file.Read(chunk, wanted);
    // A read of zero bytes means end of file.
    if (got == 0) return true;
    if (got < 0) return false;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  common::RegularFile file = common::RegularFile::Open(path, common::FileAccess::Read);
  if (!file.IsOpen()) {
    const common::OpenError error = file.Error();
    const bool missing =
        error == common::OpenError::Missing || error == common::OpenError::NoFolder;
    return {missing ? FileState::Missing : FileState::Unreadable, {}};
  }
  return ReadOpenFile(file);
}

FileBytes ReadOpenFile(common::RegularFile& file) {
  FileBytes read;
  // Rewinds so reading starts at byte 0 wherever the file stood; a failed read clears the bytes
  // and marks the file Unreadable.
  const bool whole = file.Rewind() && ReadAll(file, read.Bytes);
  read.State = whole ? FileState::Read : FileState::Unreadable;
  if (!whole) read.Bytes.clear();
  // Only a read that reached cap + 1 bytes gets here.
  if (read.Bytes.size() > kMaxReadBytes) {
    read.State = FileState::TooLarge;
    read.Bytes.resize(kMaxReadBytes);
  }
  return read;
}

Replaced ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                     const BeforeReplace& beforeReplace) {
  FileReplacement replacement(NewFilePath(target));
  common::RegularFile& file = replacement.File();
  if (!file.IsOpen()) {
    // Denied becomes NoNewFile, which FileUpdate answers by writing in place; any other open error
    // is Failed.
    return file.Error() == common::OpenError::Denied ? Replaced::NoNewFile : Replaced::Failed;
  }
  if (!replacement.TakePermissionsOf(target)) return Replaced::Failed;
  if (!file.WriteAll(bytes) || !file.Sync() || !file.Close()) return Replaced::Failed;
  // The hook runs with the new file complete and closed, before the rename.
  if (beforeReplace) beforeReplace(replacement.Path());
  return replacement.ReplaceTarget(target) ? Replaced::Yes : Replaced::Failed;
}

}  // namespace scores
