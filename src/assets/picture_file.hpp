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
  // The extension (without its dot) names the format, as the file's did; the size is that
  // of the picture the bytes decode to.
  PackedPicture(std::string extension, std::vector<std::uint8_t> bytes, int width, int height)
      : extension_(std::move(extension)), bytes_(std::move(bytes)), width_(width), height_(height) {
    bytes_.shrink_to_fit();
  }

  bool Empty() const { return bytes_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Throws as loading the file did; empty gives no picture.
  Picture Unpack() const;

  // Draws the part `source` with its top-left at (x, y), as blitting the unpacked picture
  // would, clipped to the picture and to the target's clip rectangle. A JPEG is decoded
  // straight onto the target, so its pixels are never held whole. Throws as Unpack does.
  void Draw(SDL_Surface* target, const SDL_Rect& source, int x, int y) const;

 private:
  std::string extension_;
  std::vector<std::uint8_t> bytes_;
  int width_ = 0;
  int height_ = 0;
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
