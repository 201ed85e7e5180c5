#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "platform/text/font_files.hpp"

namespace platform {

// A family's files as a fonts folder holds them under their usual names: the regular face
// and the bold one (empty where the family has none: bold is then made up).
struct FaceFiles {
  std::string_view Family;
  std::string_view Regular;
  std::string_view Bold;
};

// The family's face by the names in `faces`, in the first of the folders that holds it: the
// bold face where bold is asked for and any folder holds it, else the regular one.
std::optional<FontFile> FindInFolders(std::span<const FaceFiles> faces, std::string_view family,
                                      bool bold, std::span<const std::filesystem::path> folders);

}  // namespace platform
