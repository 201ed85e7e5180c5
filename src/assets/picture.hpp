#pragma once

#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <memory>

#include "common/sdl_handles.hpp"

namespace assets {

using common::SurfacePtr;

// The pixel format of every picture and drawing surface of the game.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// No picture of the game comes near this; a header claiming more is damaged.
inline constexpr std::int64_t kMaxPicturePixels = 4096 * 4096;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;

  constexpr std::uint32_t Argb() const { return 0xFF000000u | r << 16 | g << 8 | b; }
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};

// A blank surface in the game's pixel format, copied rather than blended when blitted.
// Throws std::bad_alloc when SDL cannot make it.
SurfacePtr CreateSurface(int width, int height);

// A decoded picture: opaque ARGB8888 pixels.
class Picture {
 public:
  Picture() = default;
  explicit Picture(SurfacePtr surface) : surface_(std::move(surface)) {}

  bool Empty() const { return !surface_; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }
  SDL_Surface* Surface() const { return surface_.get(); }

  // Another picture of the same pixels, not a copy: the surface goes with the last of them.
  // Whatever one of them sets on the surface (its colour key) the others see too.
  Picture Share() const;

  // The pixel's colour as 0xAARRGGBB; x and y must lie inside the picture.
  std::uint32_t Pixel(int x, int y) const;
  Rgb PixelRgb(int x, int y) const;

 private:
  SurfacePtr surface_;
};

}  // namespace assets
