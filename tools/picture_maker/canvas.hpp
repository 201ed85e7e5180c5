#pragma once

#include <vector>

#include "assets/picture.hpp"

namespace tools {

// A colour with channels on the 0 ... 255 scale, kept fractional while a picture is
// painted so that layers blend without banding.
struct Colour {
  double r = 0, g = 0, b = 0;
};

Colour Mix(Colour a, Colour b, double t);
Colour Scale(Colour c, double factor);
double Luminance(Colour c);
// The whole 0 ... 255 channels the colour is written with.
assets::Rgb Rounded(Colour c);

// A picture being painted, in fractional colour; rounded once at the end.
class Canvas {
 public:
  Canvas(int width, int height, Colour fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Colour At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Colour c) { pixels_[Index(x, y)] = c; }
  // Lays the colour over the pixel at the given opacity (0 ... 1); outside pixels are
  // ignored, so shapes may hang over the edges.
  void Blend(int x, int y, Colour c, double opacity);

  // A disc with a soft one-pixel edge.
  void FillDisc(double centreX, double centreY, double radius, Colour c, double opacity);

  // Copies a frame of a keyed picture, each source pixel as a scale × scale block,
  // leaving the key colour out.
  void DrawKeyed(const assets::Picture& source, int frameX, int frameWidth, int frameHeight,
                 assets::Rgb key, int left, int top, int scale);

  // Rounded and clamped to whole 0 ... 255 channels.
  assets::Picture ToPicture() const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

// How much of each pixel a shape covers, 0 ... 1, to be painted in one colour later.
class Coverage {
 public:
  Coverage(int width, int height) : width_(width), height_(height), values_(width * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  double At(int x, int y) const { return values_[static_cast<std::size_t>(y) * width_ + x]; }
  // Keeps the larger of the old and the new value, so overlapping strokes do not add up.
  void Raise(int x, int y, double value);

 private:
  int width_;
  int height_;
  std::vector<double> values_;
};

}  // namespace tools
