/*
 * Copies the composed frame into the part of a 32-bit target surface that a Viewport places it on,
 * clipped to a requested area and to the target's bounds. DrawScaled uses a plain row copy at the
 * frame's own size and nearest-neighbour sampling through Viewport::FrameX/FrameY otherwise.
 * SameLayout and ShownAsIs let callers check pixel layouts first, since pixels move as whole
 * 32-bit words.
 */
#include "platform/scaled_blit.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

#include "assets/picture.hpp"

namespace platform {

namespace {

constexpr int kBytesPerPixel = 4;

// Rows are found by pitch, not by width, since a surface may pad its rows.
std::uint32_t* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

const std::uint32_t* Row(const SDL_Surface* surface, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// Every pixel of `area` from the frame pixel it shows; a window row that shows the same
// frame row as the one above is a copy of it.
void DrawSampled(const SDL_Surface* frame, const Viewport& viewport, SDL_Surface* target,
                 const SDL_Rect& area) {
  // Each column's frame x is worked out once for the whole area and reused by every sampled row;
  // at a whole scale of 3, three neighbouring window columns share one frame column.
  std::vector<int> columns(area.w);
  for (int i = 0; i < area.w; ++i) columns[i] = viewport.FrameX(area.x + i);
  int shownRow = -1;
  const std::uint32_t* above = nullptr;
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* out = Row(target, y) + area.x;
    const int row = viewport.FrameY(y);
    // Above scale 1, neighbouring window rows show the same frame row, so the row just written is
    // copied instead of sampled again; shownRow starting at -1 makes the first row sampled.
    if (row == shownRow) {
      std::memcpy(out, above, static_cast<std::size_t>(area.w) * kBytesPerPixel);
    } else {
      const std::uint32_t* in = Row(frame, row);
      for (int i = 0; i < area.w; ++i) out[i] = in[columns[i]];
    }
    shownRow = row;
    above = out;
  }
}

// Unscaled, each row is a plain copy.
void DrawUnscaled(const SDL_Surface* frame, const Viewport& viewport, SDL_Surface* target,
                  const SDL_Rect& area) {
  // The area is already clipped to the viewport, so its offset from the viewport's corner is the
  // frame column and row themselves.
  const int frameX = area.x - viewport.Area.x;
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::memcpy(Row(target, y) + area.x, Row(frame, y - viewport.Area.y) + frameX,
                static_cast<std::size_t>(area.w) * kBytesPerPixel);
  }
}

bool Unscaled(const Viewport& viewport) {
  // Equal sizes mean a scale of 1, where window pixels and frame pixels match one to one.
  return viewport.Area.w == viewport.Frame.x && viewport.Area.h == viewport.Frame.y;
}

}  // namespace

// Both surfaces need 4 bytes per pixel and equal red, green and blue masks; alpha is not compared.
bool SameLayout(const SDL_Surface* a, const SDL_Surface* b) {
  const SDL_PixelFormat& x = *a->format;
  const SDL_PixelFormat& y = *b->format;
  return x.BytesPerPixel == kBytesPerPixel && y.BytesPerPixel == kBytesPerPixel &&
         x.Rmask == y.Rmask && x.Gmask == y.Gmask && x.Bmask == y.Bmask;
}

// True only when the target has the pictures' pixel format in its red, green and blue masks, the
// scale is 1, and the whole viewport area lies inside the target, so nothing needs scaling or
// clipping.
bool ShownAsIs(const Viewport& viewport, const SDL_Surface* target) {
  const SDL_PixelFormat& format = *target->format;
  Uint32 red = 0, green = 0, blue = 0, alpha = 0;
  int bits = 0;
  SDL_PixelFormatEnumToMasks(assets::kPixelFormat, &bits, &red, &green, &blue, &alpha);
  const SDL_Rect bounds{0, 0, target->w, target->h};
  SDL_Rect inside{};
  return format.BytesPerPixel == kBytesPerPixel && format.Rmask == red && format.Gmask == green &&
         format.Bmask == blue && Unscaled(viewport) &&
         SDL_IntersectRect(&viewport.Area, &bounds, &inside) &&
         SDL_RectEquals(&inside, &viewport.Area);
}

void DrawScaled(const SDL_Surface* frame, const Viewport& viewport, SDL_Surface* target,
                const SDL_Rect& area) {
  const SDL_Rect bounds{0, 0, target->w, target->h};
  SDL_Rect drawn{};
  // Nothing is drawn when the requested area misses the viewport, or when what is left lies off
  // the target.
  if (!SDL_IntersectRect(&area, &viewport.Area, &drawn)) return;
  if (!SDL_IntersectRect(&drawn, &bounds, &drawn)) return;
  // A surface that must be locked and fails to lock is left untouched, so the unlock below runs
  // only after a lock that worked.
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  if (Unscaled(viewport)) {
    DrawUnscaled(frame, viewport, target, drawn);
  } else {
    DrawSampled(frame, viewport, target, drawn);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

}  // namespace platform
