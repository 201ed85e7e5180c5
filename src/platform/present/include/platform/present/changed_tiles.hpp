#pragma once

#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <vector>

#include "assets/picture.hpp"

namespace platform {

// What changed in the composed frame since the frame shown before, found by comparing the
// two in tiles: rectangles (in frame pixels) that together cover every pixel that differs.
// It keeps its own copy of the frame shown.
class ChangedTiles {
 public:
  // The tiles are this large; the last ones of a row or column may be cut short.
  static constexpr int kTileWidth = 32;
  static constexpr int kTileHeight = 16;

  // Compares the frame with the last one and takes it as the frame shown. The whole frame
  // counts as changed when `whole` is set, on the first frame and when its size changed.
  const std::vector<SDL_Rect>& Find(const SDL_Surface* frame, bool whole);

  // Lets go of the frame shown: the next frame counts as changed whole.
  void Forget() { shown_.reset(); }

 private:
  void TakeWhole(const SDL_Surface* frame);
  // Marks the columns of tiles in rows [top, bottom) that hold a changed pixel.
  void MarkChangedColumns(const SDL_Surface* frame, int top, int bottom);
  // Adds a rectangle, joining it to the one above when the two line up.
  void Add(const SDL_Rect& rect);
  void Keep(const SDL_Surface* frame, const SDL_Rect& rect);

  assets::SurfacePtr shown_;
  std::vector<std::uint8_t> changedColumns_;
  std::vector<SDL_Rect> changed_;
  // The rectangles (by index) that end at the top of the current row of tiles, and those
  // that end at its bottom.
  std::vector<std::size_t> above_;
  std::vector<std::size_t> current_;
};

}  // namespace platform
