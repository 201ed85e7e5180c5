/*
 * Makes surfaces in the game's pixel format and reads single pixels of a picture. Share lets
 * several Pictures own one surface through SDL's reference count.
 */
#include "assets/picture.hpp"

#include <new>

namespace assets {

SurfacePtr CreateSurface(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
  if (!surface) throw std::bad_alloc();
  // Without blending, a blit copies the pixels, alpha included.
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  return surface;
}

Picture Picture::Share() const {
  if (!surface_) return Picture();
  ++surface_->refcount;  // SDL_FreeSurface frees it once the count is back to zero
  return Picture(SurfacePtr(surface_.get()));
}

std::uint32_t Picture::Pixel(int x, int y) const {
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  // Rows are found by pitch, which may exceed width times 4.
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

Rgb Picture::PixelRgb(int x, int y) const {
  const std::uint32_t argb = Pixel(x, y);
  // 0xFF336699 gives r 0x33, g 0x66, b 0x99; alpha is dropped.
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
          static_cast<std::uint8_t>(argb)};
}

}  // namespace assets
