/*
 * Finds the parts of a frame that differ from the copy last shown, and keeps that copy current.
 * Find walks the frame in bands of kTileHeight rows and marks the tile columns whose bytes differ.
 * It joins neighbouring marked columns into one rectangle per run, copies those pixels into
 * shown_, and lengthens a rectangle from the band above when one lines up exactly. A single
 * whole-frame rectangle is returned when asked for, on the first call, or after a size change.
 * Both surfaces are read at four bytes per pixel.
 */
#include "platform/present/changed_tiles.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

namespace {

constexpr int kBytesPerPixel = 4;

// Rows are found by pitch, which may exceed the width times four bytes.
const std::uint8_t* Row(const SDL_Surface* surface, int y) {
  return static_cast<const std::uint8_t*>(surface->pixels) +
         static_cast<std::ptrdiff_t>(y) * surface->pitch;
}

std::uint8_t* Row(SDL_Surface* surface, int y) {
  return static_cast<std::uint8_t*>(surface->pixels) +
         static_cast<std::ptrdiff_t>(y) * surface->pitch;
}

}  // namespace

const std::vector<SDL_Rect>& ChangedTiles::Find(const SDL_Surface* frame, bool whole) {
  changed_.clear();
  if (whole || !shown_ || shown_->w != frame->w || shown_->h != frame->h) {
    TakeWhole(frame);
    return changed_;
  }
  // Rounds up, so a width of 2 * kTileWidth + 1 gives three columns, the last one a single pixel
  // wide.
  const int columns = (frame->w + kTileWidth - 1) / kTileWidth;
  above_.clear();
  for (int top = 0; top < frame->h; top += kTileHeight) {
    const int bottom = std::min(top + kTileHeight, frame->h);
    changedColumns_.assign(columns, 0);
    MarkChangedColumns(frame, top, bottom);
    current_.clear();
    for (int first = 0; first < columns;) {
      if (!changedColumns_[first]) {
        ++first;
        continue;
      }
      int end = first;
      while (end < columns && changedColumns_[end]) ++end;
      const int left = first * kTileWidth;
      // The last run is clipped to the frame's width.
      const SDL_Rect rect{left, top, std::min(end * kTileWidth, frame->w) - left, bottom - top};
      // Copying the changed pixels now means the next call compares against what this call
      // reported.
      Keep(frame, rect);
      Add(rect);
      first = end;
    }
    // Indices of this band's rectangles in changed_ become the candidates the next band may
    // extend.
    std::swap(above_, current_);
  }
  return changed_;
}

void ChangedTiles::TakeWhole(const SDL_Surface* frame) {
  if (!shown_ || shown_->w != frame->w || shown_->h != frame->h) {
    shown_ = assets::CreateSurface(frame->w, frame->h);
  }
  const SDL_Rect all{0, 0, frame->w, frame->h};
  Keep(frame, all);
  changed_.push_back(all);
}

void ChangedTiles::MarkChangedColumns(const SDL_Surface* frame, int top, int bottom) {
  const std::size_t rowBytes = static_cast<std::size_t>(frame->w) * kBytesPerPixel;
  const std::size_t tileBytes = static_cast<std::size_t>(kTileWidth) * kBytesPerPixel;
  for (int y = top; y < bottom; ++y) {
    const std::uint8_t* now = Row(frame, y);
    const std::uint8_t* before = Row(shown_.get(), y);
    // Most rows are untouched: one comparison tells.
    if (std::memcmp(now, before, rowBytes) == 0) continue;
    for (std::size_t column = 0; column < changedColumns_.size(); ++column) {
      if (changedColumns_[column]) continue;
      const std::size_t start = column * tileBytes;
      // The last tile of a row can be shorter than kTileWidth.
      const std::size_t length = std::min(tileBytes, rowBytes - start);
      if (std::memcmp(now + start, before + start, length) != 0) changedColumns_[column] = 1;
    }
  }
}

void ChangedTiles::Add(const SDL_Rect& rect) {
  // A sprite spans two bands of tiles: the two rectangles make one when they line up.
  for (std::size_t index : above_) {
    SDL_Rect& upper = changed_[index];
    // Rectangles merge only with the same left edge and width and no gap between them.
    if (upper.x == rect.x && upper.w == rect.w && upper.y + upper.h == rect.y) {
      upper.h += rect.h;
      current_.push_back(index);
      return;
    }
  }
  // The new rectangle's index is recorded so that the band below can lengthen it.
  current_.push_back(changed_.size());
  changed_.push_back(rect);
}

void ChangedTiles::Keep(const SDL_Surface* frame, const SDL_Rect& rect) {
  const std::size_t offset = static_cast<std::size_t>(rect.x) * kBytesPerPixel;
  const std::size_t length = static_cast<std::size_t>(rect.w) * kBytesPerPixel;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    std::memcpy(Row(shown_.get(), y) + offset, Row(frame, y) + offset, length);
  }
}

}  // namespace platform
