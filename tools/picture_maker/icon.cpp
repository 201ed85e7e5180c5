/*
 * Paints each icon size from one of two small pixel-art designs, then enlarges it by a whole
 * factor. Each design is a shaded disc with stars, with a sprite frame painted over it, so the
 * figure's opaque pixels cover the disc. PaintIcons builds one design at the player's frame height
 * and one at the close-up sheet's frame height. For each size it takes the whole design if that
 * side divides the size, or else the helmet, and it fails if the chosen side does not divide the
 * size either.
 */
#include "picture_maker/icon.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace tools {
namespace {

// The hicolor theme's usual application sizes.
constexpr std::array<int, 6> kSizes = {16, 32, 48, 64, 128, 256};
// An all-zero ARGB word is fully transparent, and every pixel outside the disc and the figure
// keeps it.
constexpr std::uint32_t kClear = 0;

struct Backdrop {
  Colour skyTop, skyBottom, groundTop, groundBottom, rim, star;
  double horizon;  // where the ground starts, as a share of the disc from its top
};

// A design at its own small side, before it is enlarged.
class Design {
 public:
  explicit Design(int side) : side_(side), pixels_(static_cast<std::size_t>(side) * side, kClear) {}

  int Side() const { return side_; }

  void PaintDisc(const Backdrop& look, const std::vector<std::vector<double>>& stars) {
    for (int y = 0; y < side_; ++y) {
      for (int x = 0; x < side_; ++x) {
        if (!InDisc(x, y)) continue;
        // A pixel counts as rim when any of its four neighbours is outside the disc. InDisc works
        // on any coordinates, so neighbours past the square are tested without indexing pixels_.
        const bool edge =
            !InDisc(x - 1, y) || !InDisc(x + 1, y) || !InDisc(x, y - 1) || !InDisc(x, y + 1);
        Set(x, y, edge ? look.rim : Inside(look, y));
      }
    }
    for (const auto& star : stars) {
      const int x = static_cast<int>(star[0]), y = static_cast<int>(star[1]);
      // A star outside the disc would land on a transparent corner, or outside pixels_ entirely,
      // so such a star is rejected.
      if (!InDisc(x, y)) throw std::runtime_error("icon: a star lies outside the disc");
      Set(x, y, look.star);
    }
  }

  // The sheet's frame, its bottom on the design's bottom edge, centred across.
  void PaintFigure(const SpriteSheet& sheet, int frame) {
    if (sheet.frameWidth > side_ || sheet.frameHeight > side_) {
      throw std::runtime_error("icon: the figure is larger than the icon");
    }
    // The figure is centred across and bottom-aligned. For example, a 28-wide frame on a 32 side
    // gives left = 2; for the whole design, whose side is the player's frame height, top comes out
    // as 0.
    const int left = (side_ - sheet.frameWidth) / 2;
    const int top = side_ - sheet.frameHeight;
    for (int y = 0; y < sheet.frameHeight; ++y) {
      for (int x = 0; x < sheet.frameWidth; ++x) {
        const assets::Rgb pixel = sheet.picture.PixelRgb(frame * sheet.frameWidth + x, y);
        if (pixel != sheet.transparent) pixels_[Index(left + x, top + y)] = pixel.Argb();
      }
    }
  }

  Icon Enlarged(int factor) const {
    Icon icon{side_ * factor, {}};
    icon.argb.reserve(static_cast<std::size_t>(icon.size) * icon.size);
    for (int y = 0; y < icon.size; ++y) {
      for (int x = 0; x < icon.size; ++x)
        icon.argb.push_back(pixels_[Index(x / factor, y / factor)]);
    }
    return icon;
  }

 private:
  bool InDisc(int x, int y) const {
    const double centre = side_ / 2.0, radius = side_ / 2.0;
    const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
    return dx * dx + dy * dy <= radius * radius;
  }

  // Sky above the horizon, ground below it, each shading by rows.
  Colour Inside(const Backdrop& look, int y) const {
    const double t = (y + 0.5) / side_;
    // Above the horizon, t runs from 0 to horizon and is rescaled to 0..1 for the sky.
    // ReadBackdrop keeps horizon strictly between 0 and 1, so neither division here is by zero.
    if (t < look.horizon) return Mix(look.skyTop, look.skyBottom, t / look.horizon);
    return Mix(look.groundTop, look.groundBottom, (t - look.horizon) / (1 - look.horizon));
  }

  void Set(int x, int y, Colour c) { pixels_[Index(x, y)] = Rounded(c).Argb(); }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * side_ + x; }

  int side_;
  std::vector<std::uint32_t> pixels_;
};

Backdrop ReadBackdrop(Recipe& recipe) {
  Backdrop look{};
  look.skyTop = recipe.ColourOf("sky-top");
  look.skyBottom = recipe.ColourOf("sky-bottom");
  look.groundTop = recipe.ColourOf("ground-top");
  look.groundBottom = recipe.ColourOf("ground-bottom");
  look.rim = recipe.ColourOf("rim");
  look.star = recipe.ColourOf("star-colour");
  look.horizon = recipe.Number("horizon");
  // Both bounds are excluded because Inside divides by horizon and by 1 - horizon.
  if (look.horizon <= 0 || look.horizon >= 1) throw std::runtime_error("icon: horizon is 0 to 1");
  return look;
}

}  // namespace

std::vector<Icon> PaintIcons(Recipe& recipe, const SpriteSheet& player,
                             const SpriteSheet& closeUp) {
  const Backdrop look = ReadBackdrop(recipe);
  const int frame = recipe.Integer("frame");
  // Frame indexes the player sheet's frames, so it must lie in 0..frameCount-1.
  if (frame < 0 || frame >= player.frameCount) throw std::runtime_error("icon: no such frame");

  Design whole(player.frameHeight);
  whole.PaintDisc(look, recipe.List("star", 2));
  whole.PaintFigure(player, frame);
  Design helmet(closeUp.frameHeight);
  helmet.PaintDisc(look, recipe.List("close-up-star", 2));
  helmet.PaintFigure(closeUp, 0);

  std::vector<Icon> icons;
  for (int size : kSizes) {
    // For example, with a whole side of 32 and a helmet side of 16: sizes 32, 64, 128 and 256 use
    // the whole design, while 16 and 48 fall to the helmet, since 48 % 32 is 16.
    const Design& design = size % whole.Side() == 0 ? whole : helmet;
    if (size % design.Side() != 0)
      throw std::runtime_error("icon: no design fits " + std::to_string(size));
    icons.push_back(design.Enlarged(size / design.Side()));
  }
  return icons;
}

}  // namespace tools
