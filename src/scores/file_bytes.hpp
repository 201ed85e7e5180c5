#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/regular_file.hpp"

namespace scores {

// The most of a file that is read. A top ten is twenty values of at most 2047 characters,
// 160 KB even at four bytes a character; what else a player keeps in the file fits beside
// it many times over. A larger file is damage, and reading it whole would only take memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{1} << 20;

// TooLarge: longer than kMaxReadBytes, of which Bytes holds the first.
enum class FileState { Read, Missing, Unreadable, TooLarge };

struct FileBytes {
  FileState State = FileState::Missing;
  std::string Bytes;  // empty unless Read or TooLarge
};

// The whole file, or its first kMaxReadBytes; Missing when it (or its folder) does not
// exist, Unreadable when it is no regular file or cannot be read.
FileBytes ReadFileBytes(const std::filesystem::path& path);

// The same for an open file: everything from its start.
FileBytes ReadOpenFile(common::RegularFile& file);

// Runs after the new file is complete and flushed to disk beside the target, before it
// replaces the target. Tests stop a save there; the path is the new file's.
using BeforeReplace = std::function<void(const std::filesystem::path& written)>;

enum class Replaced { Yes, NoNewFile, Failed };

// Writes the bytes to a new file in the target's folder (see NewFilePath), flushes it to
// disk and renames it over the target, so the target holds either its old bytes or the new
// ones, never a mix. The new file gets the old one's permissions. NoNewFile when the folder
// does not let a new file be made in it, Failed when another step fails; the target is then
// untouched and the new file removed.
Replaced ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                     const BeforeReplace& beforeReplace = {});

}  // namespace scores
