#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/picture.hpp"

namespace assets {

// A picture file's bytes, kept so that its picture can be let go while nobody sees it and
// decoded again when it is shown: a JPEG holds a tenth of the memory of its pixels, and
// bytes that decoded once decode again without the file.
class PackedPicture {
 public:
  PackedPicture() = default;
  // The extension (without its dot) names the format, as the file's did.
  PackedPicture(std::string extension, std::vector<std::uint8_t> bytes)
      : extension_(std::move(extension)), bytes_(std::move(bytes)) {
    bytes_.shrink_to_fit();
  }

  bool Empty() const { return bytes_.empty(); }
  // Throws as loading the file did; empty gives no picture.
  Picture Unpack() const;

 private:
  std::string extension_;
  std::vector<std::uint8_t> bytes_;
};

// Loads a picture file, choosing the decoder by its extension (letter case ignored):
// bmp and dib as bitmaps, jpg and jpeg as JPEG. Throws common::Error with the message
// the player sees: "Unknown picture file extension (.xyz)", "Cannot open file <path>",
// or the decoder's own.
// A file preloaded (below) is not read again. With `packed`, the file's bytes are kept there.
Picture LoadPicture(const std::filesystem::path& path, PackedPicture* packed = nullptr);

// Picture files loaded ahead of their use, on another thread while the program connects
// to its display: LoadPicture hands out a preloaded picture, or throws the very error its
// loading met. Each preloaded file is handed out once; a later load reads the file again.

// Loads each file; may run on one thread while LoadPicture runs on others.
void PreloadPictures(std::span<const std::filesystem::path> paths);

// Lets go of whatever was preloaded and not taken.
void DropPreloadedPictures();

}  // namespace assets
