/*
 * Colour arithmetic on fractional channels, plus the painting operations of Canvas and Coverage.
 * Blend, FillDisc and DrawKeyed paint in doubles. Rounded turns colours into whole channels only
 * in ToPicture, which writes each pixel into a new SDL surface, finding each row through the
 * surface's pitch. Coverage keeps the largest value each pixel has received, ready to be painted
 * in one colour later.
 */
#include "picture_maker/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

std::uint8_t Channel(double value) {
  // Rounds half up and clamps to the channel range: 254.5 becomes 255, 300 becomes 255, and -3
  // becomes 0.
  return static_cast<std::uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0));
}

}  // namespace

Colour Mix(Colour a, Colour b, double t) {
  // t = 0 gives a and t = 1 gives b. t is not clamped here; Blend limits opacity to at most 1
  // before calling this.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double factor) {
  return {c.r * factor, c.g * factor, c.b * factor};
}

double Luminance(Colour c) {
  return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

assets::Rgb Rounded(Colour c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b)};
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Canvas::Blend(int x, int y, Colour c, double opacity) {
  // Pixels off the canvas are skipped, and so is an opacity of zero or less, which leaves the
  // pixel as it was.
  if (!Inside(x, y) || opacity <= 0) return;
  Colour& pixel = pixels_[Index(x, y)];
  pixel = Mix(pixel, c, std::min(opacity, 1.0));
}

void Canvas::FillDisc(double centreX, double centreY, double radius, Colour c, double opacity) {
  // The box reaches one pixel beyond the radius on each side, so the soft edge is never cut off.
  const int left = static_cast<int>(std::floor(centreX - radius - 1));
  const int right = static_cast<int>(std::ceil(centreX + radius + 1));
  const int top = static_cast<int>(std::floor(centreY - radius - 1));
  const int bottom = static_cast<int>(std::ceil(centreY + radius + 1));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const double dx = x + 0.5 - centreX;
      const double dy = y + 0.5 - centreY;
      // The coverage is radius + 0.5 minus the distance to the pixel's centre, clamped to 0 ... 1.
      // With radius 3, a centre at distance 2.5 gets 1, at 3 gets 0.5, and at 3.5 or more gets 0.
      const double edge = radius + 0.5 - std::sqrt(dx * dx + dy * dy);
      Blend(x, y, c, opacity * std::clamp(edge, 0.0, 1.0));
    }
  }
}

void Canvas::DrawKeyed(const assets::Picture& source, int frameX, int frameWidth, int frameHeight,
                       assets::Rgb key, int left, int top, int scale) {
  for (int y = 0; y < frameHeight; ++y) {
    for (int x = 0; x < frameWidth; ++x) {
      const assets::Rgb pixel = source.PixelRgb(frameX + x, y);
      // Key-coloured pixels are skipped, so whatever lies beneath them on the canvas shows
      // through.
      if (pixel == key) continue;
      const Colour colour{static_cast<double>(pixel.r), static_cast<double>(pixel.g),
                          static_cast<double>(pixel.b)};
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          // An opacity of 1 replaces the pixel outright. Blend drops any part of a block that
          // falls off the canvas.
          Blend(left + x * scale + dx, top + y * scale + dy, colour, 1);
        }
      }
    }
  }
}

assets::Picture Canvas::ToPicture() const {
  assets::Picture picture(assets::CreateSurface(width_, height_));
  SDL_Surface* surface = picture.Surface();
  for (int y = 0; y < height_; ++y) {
    // Each row is found through the surface's pitch, its row stride in bytes, and not from the
    // width.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
    for (int x = 0; x < width_; ++x) {
      row[x] = Rounded(At(x, y)).Argb();
    }
  }
  return picture;
}

void Coverage::Raise(int x, int y, double value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  double& current = values_[static_cast<std::size_t>(y) * width_ + x];
  // The new value is clamped to 0 ... 1 before it is compared, so the stored value stays in that
  // range.
  current = std::max(current, std::clamp(value, 0.0, 1.0));
}

}  // namespace tools
