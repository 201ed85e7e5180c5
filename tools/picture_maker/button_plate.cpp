#include "picture_maker/button_plate.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {
namespace {

constexpr double kOutline = 1.5;     // pixels of dark rim
constexpr double kBevel = 3.5;       // pixels from the edge where the bevel ends
constexpr double kGroove = 6;        // pixels from the edge to the panel's inset line
constexpr double kRivet = 1.3;       // radius of the rivets in the corners
constexpr double kSheen = 0.12;      // how much light the upper face catches
constexpr double kGrooveLip = 0.25;  // how much light the inset line's lower lip catches

double SmoothStep(double low, double high, double value) {
  const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The plate is a rounded panel at (left, top) in a picture of width × height; every
// shape below is measured from the panel's own top-left.
struct PlateStyle {
  int width, height;
  double left, top, plateWidth, plateHeight, corner;
  Colour outside, outline, faceTop, faceBottom, bevelLight, bevelDark, accent, groove, rivet;
  double accentWidth, accentHeight;
};

PlateStyle ReadStyle(Recipe& recipe) {
  PlateStyle s{};
  const auto size = recipe.Numbers("size", 2);
  s.width = static_cast<int>(size[0]);
  s.height = static_cast<int>(size[1]);
  const auto plate = recipe.Numbers("plate", 4);
  s.left = plate[0];
  s.top = plate[1];
  s.plateWidth = plate[2];
  s.plateHeight = plate[3];
  s.corner = recipe.Number("corner");
  s.outside = recipe.ColourOf("outside");
  s.outline = recipe.ColourOf("outline");
  s.faceTop = recipe.ColourOf("face-top");
  s.faceBottom = recipe.ColourOf("face-bottom");
  s.bevelLight = recipe.ColourOf("bevel-light");
  s.bevelDark = recipe.ColourOf("bevel-dark");
  s.accent = recipe.ColourOf("accent");
  s.groove = recipe.ColourOf("groove");
  s.rivet = recipe.ColourOf("rivet");
  const auto accentSize = recipe.Numbers("accent-size", 2);
  s.accentWidth = accentSize[0];
  s.accentHeight = accentSize[1];
  return s;
}

// Signed distance from a point to the plate's rounded edge, negative inside.
double EdgeDistance(const PlateStyle& s, double x, double y) {
  const double qx = std::abs(x - s.plateWidth / 2) - (s.plateWidth / 2 - s.corner);
  const double qy = std::abs(y - s.plateHeight / 2) - (s.plateHeight / 2 - s.corner);
  const double outsideX = std::max(qx, 0.0);
  const double outsideY = std::max(qy, 0.0);
  return std::sqrt(outsideX * outsideX + outsideY * outsideY) + std::min(std::max(qx, qy), 0.0) -
         s.corner;
}

Colour Face(const PlateStyle& s, double y, double inside) {
  Colour c = Mix(s.faceTop, s.faceBottom, SmoothStep(0, s.plateHeight, y));
  c = Mix(c, s.bevelLight, kSheen * SmoothStep(s.plateHeight * 0.5, s.plateHeight * 0.15, y));
  // An inset line with a lit lower lip, like a panel pressed into the plate.
  if (inside >= kGroove && inside < kGroove + 1) c = s.groove;
  if (inside >= kGroove + 1 && inside < kGroove + 2) c = Mix(c, s.bevelLight, kGrooveLip);
  return c;
}

Colour Rivets(const PlateStyle& s, double x, double y, Colour c) {
  const double inset = kGroove + 3 + s.corner * 0.3;
  for (double rx : {inset, s.plateWidth - inset}) {
    for (double ry : {inset - 1, s.plateHeight - inset + 1}) {
      const double d = std::sqrt((x - rx) * (x - rx) + (y - ry) * (y - ry));
      if (d < kRivet + 0.5) c = d < kRivet - 0.3 ? s.rivet : Mix(s.rivet, s.bevelDark, 0.6);
    }
  }
  return c;
}

// Tabs at both ends, centred on the label's line.
Colour Notches(const PlateStyle& s, double x, double y, double inside, Colour c) {
  const bool level = std::abs(y - s.plateHeight / 2) < s.accentHeight / 2;
  const double reach = kBevel + 1 + s.accentWidth;
  const bool atEnd = x < reach || x > s.plateWidth - reach;
  return level && atEnd && inside >= kBevel + 0.5 ? s.accent : c;
}

// The rim: lit where the edge faces up and left, shaded where it faces down and right.
Colour Bevel(const PlateStyle& s, double x, double y, double inside, Colour c) {
  if (inside >= kBevel) return c;
  const double dx = EdgeDistance(s, x + 0.5, y) - EdgeDistance(s, x - 0.5, y);
  const double dy = EdgeDistance(s, x, y + 0.5) - EdgeDistance(s, x, y - 0.5);
  const double facing = std::clamp(-(dx + dy) * 0.7071, -1.0, 1.0);
  const Colour bevel = facing > 0 ? Mix(c, s.bevelLight, facing) : Mix(c, s.bevelDark, -facing);
  c = Mix(bevel, c, SmoothStep(kBevel - 1, kBevel, inside));
  return inside < kOutline ? s.outline : c;
}

}  // namespace

Canvas PaintButtonPlate(Recipe& recipe) {
  const PlateStyle s = ReadStyle(recipe);
  if (s.left < 0 || s.top < 0 || s.left + s.plateWidth > s.width ||
      s.top + s.plateHeight > s.height) {
    throw std::runtime_error("the plate must lie inside the picture");
  }
  Canvas canvas(s.width, s.height, s.outside);
  for (int row = 0; row < s.height; ++row) {
    for (int column = 0; column < s.width; ++column) {
      const double x = column + 0.5 - s.left, y = row + 0.5 - s.top;
      const double inside = -EdgeDistance(s, x, y);
      // A hard edge: the outside colour is keyed out whole, so no pixel may blend into it.
      if (inside < 0) continue;
      Colour c = Face(s, y, inside);
      c = Rivets(s, x, y, c);
      c = Notches(s, x, y, inside, c);
      c = Bevel(s, x, y, inside, c);
      if (Rounded(c) == Rounded(s.outside)) {
        throw std::runtime_error(
            "a plate pixel has the outside colour, which the menu leaves "
            "unpainted");
      }
      canvas.Set(column, row, c);
    }
  }
  return canvas;
}

}  // namespace tools
