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
  std::string embeddedSource;  // the Game Over JPEG as C++
};

// Paints every picture of the game from the sources in artDir and checks each against
// the geometry the game relies on. Throws SourceError, or std::runtime_error naming the
// picture, for the first fault.
PictureSet MakePictureSet(const std::filesystem::path& artDir);

// Writes the files into the folder (made when missing) and the embedded source to its
// path, each through a temporary file renamed over the old one, so that a failed run
// never leaves a half-written picture that looks up to date.
void WritePictureSet(const PictureSet& set, const std::filesystem::path& picturesDir,
                     const std::filesystem::path& embeddedSource);

}  // namespace tools
