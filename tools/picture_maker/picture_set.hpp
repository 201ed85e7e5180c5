#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct PictureFile {
  std::string name;  // inside the Pictures folder, e.g. "player.bmp"
  std::vector<std::uint8_t> bytes;
};

struct PictureSet {
  std::vector<PictureFile> files;
  std::string embeddedSource;  // the Game Over JPEG and the window's icon as C++
  // The program's icon, named by its place in an icon theme, e.g. "16x16/apps/vorezore.png".
  std::vector<PictureFile> icons;
};

// Paints every picture of the game from the sources in artDir and checks each against
// the geometry the game relies on. Throws SourceError, or std::runtime_error naming the
// picture, for the first fault.
PictureSet MakePictureSet(const std::filesystem::path& artDir);

// Writes the files into the folder (made when missing), the embedded source to its path
// and the icons under their folder, each through a temporary file renamed over the old
// one, so that a failed run never leaves a half-written picture that looks up to date.
void WritePictureSet(const PictureSet& set, const std::filesystem::path& picturesDir,
                     const std::filesystem::path& embeddedSource,
                     const std::filesystem::path& iconsDir);

}  // namespace tools
