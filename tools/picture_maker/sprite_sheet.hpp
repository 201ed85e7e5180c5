#pragma once

#include <filesystem>

#include "assets/picture.hpp"

namespace tools {

// A row of equal frames read from a text pixel map (the format is described at the top of
// every .sheet file in art/).
struct SpriteSheet {
  assets::Picture picture;
  int frameWidth = 0;
  int frameHeight = 0;
  int frameCount = 0;
  assets::Rgb transparent;
};

// Throws SourceError with the file and line of the first fault.
SpriteSheet ReadSpriteSheet(const std::filesystem::path& file);

}  // namespace tools
