/*
 * Converts the window layout from points to drawn pixels by a whole density, derived from the
 * drawn width over the window's width in points.
 */
#include "platform/present/pixel_density.hpp"

#include <algorithm>

namespace platform {

int PixelDensity(SDL_Window* window, int drawnWidth) {
  int points = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  // Integer division rounds down, so 1600 pixels over 800 points gives 2, and 1000 over 800 gives
  // 1; a window reporting no width gives 1.
  return points > 0 ? std::max(drawnWidth / points, 1) : 1;
}

Viewport InPixels(const Viewport& points, int density) {
  const SDL_Rect& area = points.Area;
  // Only the area is scaled; the frame's size stays in frame pixels.
  return {points.Frame,
          {area.x * density, area.y * density, area.w * density, area.h * density},
          points.Sharp};
}

}  // namespace platform
