#pragma once

#include <filesystem>
#include <optional>

namespace scores {

// Makes the folder and every missing folder above it, each new one for this user alone.
// False when one cannot be made, or a path on the way is no folder.
bool MakeFolders(const std::filesystem::path& folder);

// The file a path names once the symbolic links it ends in are followed, whether or not
// that file exists: where a save goes, so that a link stays the link it was. Nothing when
// the links go round in a circle or cannot be read.
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path);

}  // namespace scores
