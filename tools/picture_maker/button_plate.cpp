#include "picture_maker/button_plate.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {
namespace {

constexpr double kOutline = 1.5;  // pixels of dark rim
constexpr double kBevel = 3.5;    // pixels from the edge where the bevel ends
constexpr double kGroove = 6;     // pixels from the edge to the panel's inset line
constexpr double kRivet = 1.3;    // radius of the rivets in the corners

double SmoothStep(double low, double high, double value) {
  const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Signed distance from a pixel centre to the edge of a rounded rectangle, negative inside.
double RoundedBoxDistance(double x, double y, double width, double height, double corner) {
  const double qx = std::abs(x - width / 2) - (width / 2 - corner);
  const double qy = std::abs(y - height / 2) - (height / 2 - corner);
  const double outsideX = std::max(qx, 0.0);
  const double outsideY = std::max(qy, 0.0);
  return std::sqrt(outsideX * outsideX + outsideY * outsideY) + std::min(std::max(qx, qy), 0.0) -
         corner;
}

}  // namespace

Canvas PaintButtonPlate(Recipe& recipe) {
  const auto size = recipe.Numbers("size", 2);
  const int width = static_cast<int>(size[0]);
  const int height = static_cast<int>(size[1]);
  const double plateWidth = recipe.Number("plate-width");
  const double corner = recipe.Number("corner");
  const Colour outside = recipe.ColourOf("outside");
  const Colour outline = recipe.ColourOf("outline");
  const Colour faceTop = recipe.ColourOf("face-top");
  const Colour faceBottom = recipe.ColourOf("face-bottom");
  const Colour bevelLight = recipe.ColourOf("bevel-light");
  const Colour bevelDark = recipe.ColourOf("bevel-dark");
  const Colour accent = recipe.ColourOf("accent");
  const Colour groove = recipe.ColourOf("groove");
  const Colour rivet = recipe.ColourOf("rivet");
  const auto accentSize = recipe.Numbers("accent-size", 2);

  Canvas canvas(width, height, outside);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double inside = -RoundedBoxDistance(px, py, plateWidth, height, corner);
      // A hard edge: the outside colour is keyed out whole, so no pixel may blend into it.
      if (inside < 0) continue;
      Colour c = Mix(faceTop, faceBottom, SmoothStep(0, height, py));
      // A soft sheen across the upper part of the face.
      c = Mix(c, bevelLight, 0.12 * SmoothStep(height * 0.5, height * 0.15, py));
      // An inset line, light below and dark above, like a panel pressed into the plate.
      if (inside >= kGroove && inside < kGroove + 1) c = groove;
      if (inside >= kGroove + 1 && inside < kGroove + 2) c = Mix(c, bevelLight, 0.25);
      // Rivets in the corners, on the inset line's diagonal.
      const double rivetInset = kGroove + 3 + corner * 0.3;
      for (double rx : {rivetInset, plateWidth - rivetInset}) {
        for (double ry : {rivetInset - 1, height - rivetInset + 1}) {
          const double d = std::sqrt((px - rx) * (px - rx) + (py - ry) * (py - ry));
          if (d < kRivet + 0.5) c = d < kRivet - 0.3 ? rivet : Mix(rivet, bevelDark, 0.6);
        }
      }
      // Accent notches at both ends, centred on the label's line.
      const bool notch =
          std::abs(py - height / 2.0) < accentSize[1] / 2 &&
          (px < kBevel + 1 + accentSize[0] || px > plateWidth - kBevel - 1 - accentSize[0]);
      if (notch && inside >= kBevel + 0.5) c = accent;
      if (inside < kBevel) {
        // Which way the edge faces: up and left catch the light.
        const double dx = RoundedBoxDistance(px + 0.5, py, plateWidth, height, corner) -
                          RoundedBoxDistance(px - 0.5, py, plateWidth, height, corner);
        const double dy = RoundedBoxDistance(px, py + 0.5, plateWidth, height, corner) -
                          RoundedBoxDistance(px, py - 0.5, plateWidth, height, corner);
        const double facing = std::clamp(-(dx + dy) * 0.7071, -1.0, 1.0);
        const Colour bevel = facing > 0 ? Mix(c, bevelLight, facing) : Mix(c, bevelDark, -facing);
        c = Mix(bevel, c, SmoothStep(kBevel - 1, kBevel, inside));
      }
      if (inside < kOutline) c = outline;
      if (Rounded(c) == Rounded(outside)) {
        throw std::runtime_error(
            "a plate pixel has the outside colour: the menu would leave it "
            "unpainted");
      }
      canvas.Set(x, y, c);
    }
  }
  return canvas;
}

}  // namespace tools
