/*
 * Builds test pictures in memory by writing each pixel's Argb value straight into a new surface.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "assets/picture.hpp"

namespace assets::testing {

// A picture whose pixel (x, y) has the colour colourAt(x, y).
inline Picture MakePicture(int width, int height, const std::function<Rgb(int, int)>& colourAt) {
  Picture picture(CreateSurface(width, height));
  for (int y = 0; y < height; ++y) {
    // Rows are pitch bytes apart, which may exceed width times four, so each row starts from the
    // byte pointer.
    auto* row = reinterpret_cast<std::uint32_t*>(
        static_cast<std::uint8_t*>(picture.Surface()->pixels) + y * picture.Surface()->pitch);
    for (int x = 0; x < width; ++x) row[x] = colourAt(x, y).Argb();
  }
  return picture;
}

inline Picture Solid(int width, int height, Rgb colour) {
  return MakePicture(width, height, [colour](int, int) { return colour; });
}

}  // namespace assets::testing
