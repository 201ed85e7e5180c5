#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace scores {

enum class FileState { Read, Missing, Unreadable };

struct FileBytes {
  FileState State = FileState::Missing;
  std::string Bytes;  // empty unless Read
};

// The whole file; Missing when it (or its folder) does not exist.
FileBytes ReadFileBytes(const std::filesystem::path& path);

// Runs after the new file is complete and flushed to disk beside the target, before it
// replaces the target. Tests stop a save there; the path is the new file's.
using BeforeReplace = std::function<void(const std::filesystem::path& written)>;

// Writes the bytes to a new file in the target's folder, flushes it to disk and renames it
// over the target, so the target holds either its old bytes or the new ones, never a mix.
// The new file gets the old one's permissions. False when any step fails; the target is
// then untouched and the new file removed.
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 const BeforeReplace& beforeReplace = {});

}  // namespace scores
