#include "platform/text/folder_font_files.hpp"

#include <algorithm>
#include <string>
#include <system_error>

namespace platform {

namespace {

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// The file in the first of the folders that holds it.
std::optional<std::filesystem::path> FindFile(std::string_view name,
                                              std::span<const std::filesystem::path> folders) {
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / name, error)) return folder / name;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FontFile> FindInFolders(std::span<const FaceFiles> faces, std::string_view family,
                                      bool bold, std::span<const std::filesystem::path> folders) {
  const auto face = std::find_if(faces.begin(), faces.end(), [family](const FaceFiles& entry) {
    return SameFamilyName(entry.Family, family);
  });
  if (face == faces.end()) return std::nullopt;
  // A real bold face in any folder is better than one made up from the regular face.
  if (bold && !face->Bold.empty()) {
    if (auto found = FindFile(face->Bold, folders)) return FontFile{Utf8(*found), 0, true};
  }
  if (auto found = FindFile(face->Regular, folders)) return FontFile{Utf8(*found), 0, false};
  return std::nullopt;
}

}  // namespace platform
