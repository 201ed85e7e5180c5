#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "assets/picture.hpp"

namespace assets {

// Loads a picture file, choosing the decoder by its extension (letter case ignored):
// bmp and dib as bitmaps, jpg and jpeg as JPEG. Throws common::Error with the message
// the player sees: "Unknown picture file extension (.xyz)", "Cannot open file <path>",
// or the decoder's own.
// A file preloaded (below) is not read again.
Picture LoadPicture(const std::filesystem::path& path);

// Picture files loaded ahead of their use, on another thread while the program connects
// to its display: LoadPicture hands out a preloaded picture, or throws the very error its
// loading met. Each preloaded file is handed out once; a later load reads the file again.

// Loads each file; may run on one thread while LoadPicture runs on others.
void PreloadPictures(std::span<const std::filesystem::path> paths);

// Lets go of whatever was preloaded and not taken.
void DropPreloadedPictures();

}  // namespace assets
