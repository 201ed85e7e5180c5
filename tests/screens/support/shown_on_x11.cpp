/*
 * Copies what the X server holds for an SDL window into a new surface of the window's size,
 * returning null when the window has no X11 handle or the server gives no image.
 */
#include "screens/support/shown_on_x11.hpp"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>

namespace screens_test {

assets::SurfacePtr ShownOnX11(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  XImage* image =
      XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return nullptr;
  assets::SurfacePtr shown = assets::CreateSurface(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by the surface's pitch in bytes, not by the width, and each pixel is stored
    // as the 32-bit value XGetPixel returns.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(shown->pixels) +
                                                 y * shown->pitch);
    for (int x = 0; x < width; ++x) row[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return shown;
}

}  // namespace screens_test
