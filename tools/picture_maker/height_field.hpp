#pragma once

#include <vector>

namespace tools {

// Heights over the picture, one per pixel plus a one-pixel border, lit as relief.
class HeightField {
 public:
  HeightField(int width, int height);

  double At(int x, int y) const;
  void Add(int x, int y, double value);

  // Lambert light from the direction (lightX, lightY, 1), for the pixel's slope.
  double Light(int x, int y, double lightX, double lightY) const;

  // A bowl with a raised rim, centred at (cx, cy).
  void AddCrater(double cx, double cy, double radius, double depth);
  // A rounded lump.
  void AddDome(double cx, double cy, double radiusX, double radiusY, double height);

 private:
  int width_;
  int height_;
  std::vector<double> values_;
};

}  // namespace tools
