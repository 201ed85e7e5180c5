/*
 * Keeps a grid of heights with a one-cell border around the picture, so that slopes taken at the
 * picture's edge still have neighbours on every side. AddCrater and AddDome build relief by adding
 * shapes through Add, which drops any cell outside the bordered grid. Light then turns the
 * central-difference slope at a pixel into a Lambert factor.
 */
#include "picture_maker/height_field.hpp"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

// A crater's rim rises over this share of its radius on each side of the edge.
constexpr double kRimWidth = 0.3;
constexpr double kRimHeight = 0.35;  // of the depth
// The bowl is cut off at this share of the depth, so its deepest part is level rather than
// pointed.
constexpr double kFlatFloor = 0.75;  // of the depth: big bowls have level floors

}  // namespace

HeightField::HeightField(int width, int height)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width + 2) * (height + 2)) {}

double HeightField::At(int x, int y) const {
  // Clamping sends reads past the border to the nearest border cell, so At never indexes outside
  // values_ for any x or y.
  x = std::clamp(x, -1, width_);
  y = std::clamp(y, -1, height_);
  // Both axes are shifted by one so that cell (-1, -1) is element 0; each row is width_ + 2 cells
  // long.
  return values_[static_cast<std::size_t>(y + 1) * (width_ + 2) + (x + 1)];
}

void HeightField::Add(int x, int y, double value) {
  if (x < -1 || y < -1 || x > width_ || y > height_) return;
  values_[static_cast<std::size_t>(y + 1) * (width_ + 2) + (x + 1)] += value;
}

double HeightField::Light(int x, int y, double lightX, double lightY) const {
  const double slopeX = (At(x + 1, y) - At(x - 1, y)) / 2;
  const double slopeY = (At(x, y + 1) - At(x, y - 1)) / 2;
  const double normalLength = std::sqrt(slopeX * slopeX + slopeY * slopeY + 1);
  const double lightLength = std::sqrt(lightX * lightX + lightY * lightY + 1);
  // The dot product of the surface normal (-slopeX, -slopeY, 1) with the light, divided by both
  // lengths. For flat ground and light (1, 0), this gives 1 / sqrt(2), about 0.71.
  const double lambert = (-slopeX * lightX - slopeY * lightY + 1) / (normalLength * lightLength);
  return std::max(lambert, 0.0);
}

void HeightField::AddCrater(double cx, double cy, double radius, double depth) {
  const double reach = radius * (1 + kRimWidth);
  for (int y = static_cast<int>(cy - reach) - 1; y <= static_cast<int>(cy + reach) + 1; ++y) {
    for (int x = static_cast<int>(cx - reach) - 1; x <= static_cast<int>(cx + reach) + 1; ++x) {
      const double dx = x + 0.5 - cx;
      const double dy = y + 0.5 - cy;
      const double d = std::sqrt(dx * dx + dy * dy) / radius;
      if (d >= 1 + kRimWidth) continue;
      double h = 0;
      // Inside the radius the bowl follows depth * (d*d - 1): -depth at the centre and 0 at the
      // edge. It is then cut at -0.75 * depth, which flattens the floor wherever d < 0.5.
      if (d < 1) h = std::max(depth * (d * d - 1), -depth * kFlatFloor);
      const double rim = (d - 1) / kRimWidth;
      // The rim bump (1 - rim^2)^2 peaks at 0.35 * depth where d = 1. It falls to zero at d = 0.7
      // and at d = 1.3, and it adds onto the bowl inside the radius.
      if (rim > -1 && rim < 1) h += depth * kRimHeight * (1 - rim * rim) * (1 - rim * rim);
      Add(x, y, h);
    }
  }
}

void HeightField::AddDome(double cx, double cy, double radiusX, double radiusY, double height) {
  for (int y = static_cast<int>(cy - radiusY) - 1; y <= static_cast<int>(cy + radiusY) + 1; ++y) {
    for (int x = static_cast<int>(cx - radiusX) - 1; x <= static_cast<int>(cx + radiusX) + 1; ++x) {
      const double dx = (x + 0.5 - cx) / radiusX;
      const double dy = (y + 0.5 - cy) / radiusY;
      const double d2 = dx * dx + dy * dy;
      if (d2 < 1) Add(x, y, height * std::sqrt(1 - d2));
    }
  }
}

}  // namespace tools
