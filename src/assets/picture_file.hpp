#pragma once

#include <filesystem>

#include "assets/picture.hpp"

namespace assets {

// Loads a picture file, choosing the decoder by its extension (letter case ignored):
// bmp and dib as bitmaps, jpg and jpeg as JPEG. Throws common::Error with the message
// the player sees: "Unknown picture file extension (.xyz)", "Cannot open file <path>",
// or the decoder's own.
Picture LoadPicture(const std::filesystem::path& path);

}  // namespace assets
