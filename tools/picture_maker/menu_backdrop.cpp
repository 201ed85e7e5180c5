/*
 * Paints the menu backdrop onto one canvas in a fixed order: sky, stars, planet, ground, creatures
 * and title, each blended over what is already there. The constructor reads the size, the seed and
 * the quiet-area bounds; each layer reads its own remaining recipe values. Liveliness links the
 * layers by weakening the nebula, the star sizes and brightness, and the ground rim towards the
 * quiet region. PaintGround must run before PaintCreatures, because it stores the ground heights
 * that GroundTop reads.
 */
#include "picture_maker/menu_backdrop.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "picture_maker/random.hpp"

namespace tools {
namespace {

constexpr std::uint64_t kNebulaStream = 11;
constexpr std::uint64_t kStarStream = 12;
constexpr std::uint64_t kPlanetStream = 13;
constexpr std::uint64_t kGroundStream = 14;
constexpr int kNoiseOctaves = 5;

// Three widening halos, each faint, make a soft glow without a blur pass.
constexpr double kHaloWidths[] = {22, 15, 9};
// Each halo is faint on its own; near the strokes all three overlap, so the glow builds up towards
// the letters.
constexpr double kHaloOpacity = 0.14;
constexpr double kTitleRimWidth = 4;

// A Hermite ramp from 0 at low to 1 at high. Passing high below low reverses it; for example,
// SmoothStep(1.12, 1.0, d) is 1 for d <= 1 and 0 for d >= 1.12.
double SmoothStep(double low, double high, double value) {
  const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

class BackdropPainter {
 public:
  BackdropPainter(Recipe& recipe, const SpriteSheet& creatures, const StrokeFont& font)
      : recipe_(recipe), creatures_(creatures), font_(font) {
    const auto size = recipe.Numbers("size", 2);
    width_ = static_cast<int>(size[0]);
    height_ = static_cast<int>(size[1]);
    seed_ = static_cast<std::uint64_t>(recipe.Integer("seed"));
    quietRight_ = recipe.Number("quiet-right");
    quietTop_ = recipe.Number("quiet-top");
  }

  Canvas Paint() {
    Canvas canvas(width_, height_, {});
    PaintSky(canvas);
    PaintStars(canvas);
    PaintPlanet(canvas);
    PaintGround(canvas);
    PaintCreatures(canvas);
    PaintTitleText(canvas);
    return canvas;
  }

 private:
  // 1 in the busy right-hand part and along the top, falling to 0 behind the buttons.
  double Liveliness(double x, double y) const {
    // The larger of two ramps. Across x it rises from 0 at quietRight - 60 to 1 at quietRight +
    // 40; with quietRight 400, x = 340 gives 0 and x = 440 gives 1. Down y it is 1 above quietTop
    // - 40 and 0 below quietTop + 20.
    return std::max(SmoothStep(quietRight_ - 60, quietRight_ + 40, x),
                    SmoothStep(quietTop_ + 20, quietTop_ - 40, y));
  }

  void PaintSky(Canvas& canvas) {
    const Colour top = recipe_.ColourOf("sky-top");
    const Colour bottom = recipe_.ColourOf("sky-bottom");
    const Colour nebula = recipe_.ColourOf("nebula-colour");
    const Colour nebula2 = recipe_.ColourOf("nebula-colour-2");
    const double scale = recipe_.Number("nebula-scale");
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Colour c = Mix(top, bottom, static_cast<double>(y) / height_);
        // The cloud and hue lookups share coordinates but use seeds 50 apart, so the colour of the
        // nebula varies independently of its density.
        const double cloud = FractalNoise(seed_ + kNebulaStream * 100, x / scale, y / scale, 6);
        const double hue = FractalNoise(seed_ + kNebulaStream * 100 + 50, x / scale, y / scale, 3);
        // Clouds show only where the noise exceeds 0.45. In the quiet area a quarter of the
        // strength remains.
        const double strength = SmoothStep(0.45, 0.8, cloud) * (0.25 + 0.75 * Liveliness(x, y));
        c = Mix(c, Mix(nebula, nebula2, SmoothStep(0.35, 0.65, hue)), 0.55 * strength);
        canvas.Set(x, y, c);
      }
    }
  }

  void PaintStars(Canvas& canvas) {
    // Stars take their own Rng from the seed XOR the stream, apart from the noise seeds, which are
    // offset by stream * 100.
    Rng rng(seed_ ^ kStarStream);
    const int count = recipe_.Integer("stars");
    const double quietDimming = recipe_.Number("quiet-star-brightness");
    for (int i = 0; i < count; ++i) {
      const double x = rng.Uniform(0, width_);
      const double y = rng.Uniform(0, height_);
      const double t = rng.Uniform(0, 1);
      const double warmth = rng.Uniform(-1, 1);
      const double live = Liveliness(x, y);
      // Cubing t keeps most stars faint; for example, t = 0.5 gives 0.25 + 0.75 * 0.125, about
      // 0.34. The second factor falls to quietDimming where liveliness is 0.
      const double brightness =
          (0.25 + 0.75 * t * t * t) * (quietDimming + (1 - quietDimming) * live);
      // Positive warmth raises red towards 255, negative warmth raises blue, and green stays at
      // 215.
      const Colour colour{200 + 55 * std::max(warmth, 0.0), 215, 200 + 55 * std::max(-warmth, 0.0)};
      canvas.FillDisc(x, y, 0.45 + 0.5 * t * live, colour, brightness);
      if (t > 0.93 && live > 0.9) {  // a few bright ones twinkle with a small cross
        for (int arm = 2; arm <= 5; ++arm) {
          // The cross arms fade with distance: arm 2 gets brightness * 2/3 * 0.8, about 0.53 of
          // it, and arm 5 about 0.13.
          const double fade = brightness * (1 - arm / 6.0) * 0.8;
          canvas.Blend(static_cast<int>(x) + arm, static_cast<int>(y), colour, fade);
          canvas.Blend(static_cast<int>(x) - arm, static_cast<int>(y), colour, fade);
          canvas.Blend(static_cast<int>(x), static_cast<int>(y) + arm, colour, fade);
          canvas.Blend(static_cast<int>(x), static_cast<int>(y) - arm, colour, fade);
        }
      }
    }
  }

  void PaintPlanet(Canvas& canvas) {
    const auto disc = recipe_.Numbers("planet", 3);
    const double cx = disc[0], cy = disc[1], radius = disc[2];
    const Colour dark = recipe_.ColourOf("planet-dark");
    const Colour light = recipe_.ColourOf("planet-light");
    const Colour band = recipe_.ColourOf("planet-band");
    const Colour air = recipe_.ColourOf("planet-air");
    const auto towards = recipe_.Numbers("planet-light-from", 2);
    // This normalises the light vector (towards[0], towards[1], 0.6) to unit length; 0.36 is 0.6
    // squared.
    const double lightLength = std::sqrt(towards[0] * towards[0] + towards[1] * towards[1] + 0.36);
    const double lx = towards[0] / lightLength, ly = towards[1] / lightLength,
                 lz = 0.6 / lightLength;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const double nx = (x + 0.5 - cx) / radius;
        const double ny = (y + 0.5 - cy) / radius;
        const double d2 = nx * nx + ny * ny;
        const double d = std::sqrt(d2);
        // Distances are in planet radii. Past 1.12 nothing is drawn; between 1 and 1.12 lies the
        // ring of air.
        if (d > 1.12) continue;
        if (d >= 1) {  // the thin air around it, lit on the sunny side
          // Facing is the cosine between the outward radial direction and the light in the picture
          // plane, clamped to 0..1, so only the sunny side glows strongly.
          const double facing = std::clamp((nx * lx + ny * ly) / d, 0.0, 1.0);
          const double glow = SmoothStep(1.12, 1.0, d) * (0.15 + 0.6 * facing);
          canvas.Blend(x, y, air, glow);
          continue;
        }
        // nz is the height of the unit sphere above this point, which is 0 on the rim and 1 at the
        // centre.
        const double nz = std::sqrt(1 - d2);
        // Bands run along latitudes, warped a little by noise; seen from the side.
        const double warp =
            FractalNoise(seed_ + kPlanetStream * 100, nx * 3, ny * 3, kNoiseOctaves);
        // Dividing nx by nz + 0.3 makes the horizontal noise coordinate grow towards the rim,
        // where nz falls, so the bands are squeezed there. Scaling ny by 9 makes them long and
        // thin along latitudes.
        const double stripes = FractalNoise(seed_ + kPlanetStream * 100 + 7, nx * 2 / (nz + 0.3),
                                            ny * 9 + warp * 2.5, kNoiseOctaves);
        Colour surface = Mix(dark, light, SmoothStep(0.3, 0.7, stripes));
        surface = Mix(surface, band, 0.6 * SmoothStep(0.55, 0.7, warp));
        const double lambert = std::max(0.0, nx * lx + ny * ly + nz * lz);
        // The floor of 0.06 keeps the night side from being pure black.
        const double lit = 0.06 + 0.94 * SmoothStep(0.0, 0.7, lambert);
        Colour c = Scale(surface, lit);
        c = Mix(c, air, 0.5 * SmoothStep(0.75, 1.0, d) * (0.2 + 0.8 * lambert));  // limb haze
        // This antialiases the rim: a pixel centre half a pixel or more inside the disc gets full
        // cover, and one exactly on the rim gets 0.5.
        const double edge = std::clamp((1 - d) * radius + 0.5, 0.0, 1.0);
        canvas.Blend(x, y, c, edge);
      }
    }
  }

  // A dark ridge along the bottom that rises into hills at the right.
  double GroundTop(double x) const {
    // Rise is 0 left of quietRight - 40 and reaches 1 at the right edge of the picture.
    const double rise = SmoothStep(quietRight_ - 40, width_, x);
    const double wobble = FractalNoise(seed_ + kGroundStream * 100, x / 70, 0.5, 4);
    // Y grows downwards, so subtracting raises the ridge. Wobble centred on 0.5 moves it by up to
    // 20 px; on the flat part this is scaled by 0.3, so a wobble of 0.75 there lifts the ridge by
    // 3 px.
    return groundBase_ - rise * groundRise_ - (wobble - 0.5) * 40 * (0.3 + 0.7 * rise);
  }

  void PaintGround(Canvas& canvas) {
    const auto heights = recipe_.Numbers("ground", 2);
    // These are stored in members because GroundTop reads them, including the calls made later
    // from PaintCreatures.
    groundBase_ = heights[0];
    groundRise_ = heights[1];
    const Colour soil = recipe_.ColourOf("ground-colour");
    const Colour rim = recipe_.ColourOf("ground-rim");
    for (int x = 0; x < width_; ++x) {
      const double top = GroundTop(x + 0.5);
      // The loop starts one row above the integer part of top, so the partly covered row under the
      // ridge line is painted too.
      for (int y = std::max(0, static_cast<int>(top) - 1); y < height_; ++y) {
        // Rows wholly below the ridge line get full cover; the row that contains top gets only the
        // fraction below it.
        const double inside = std::clamp(y + 1 - top, 0.0, 1.0);
        const double depth = y - top;
        const double grit = FractalNoise(seed_ + kGroundStream * 100 + 9, x / 9.0, y / 5.0, 3);
        Colour c = Scale(soil, 0.75 + 0.5 * grit);
        // The rim colour is strongest at the surface and gone 3.5 px down, and it is weaker in the
        // quiet area.
        c = Mix(c, rim, SmoothStep(3.5, 0.0, depth) * (0.4 + 0.6 * Liveliness(x, y)));
        canvas.Blend(x, y, c, inside);
      }
    }
  }

  void PaintCreatures(Canvas& canvas) {
    const Colour shadow = recipe_.ColourOf("creature-shadow");
    // Each entry holds four numbers: the frame, the left edge, the vertical offset from the
    // ground, and a whole-number scale, which is truncated by the cast below.
    for (const auto& creature : recipe_.List("creature", 4)) {
      const int frame = static_cast<int>(creature[0]);
      if (frame < 0 || frame >= creatures_.frameCount) {
        throw std::runtime_error("gnarlba.recipe: creature frame " + std::to_string(frame) +
                                 " is not in gnarl.sheet");
      }
      const int left = static_cast<int>(creature[1]);
      const int scale = static_cast<int>(creature[3]);
      const int width = creatures_.frameWidth * scale;
      const int height = creatures_.frameHeight * scale;
      // Stand the creature on the ground below its middle.
      const int bottom = static_cast<int>(GroundTop(left + width / 2.0) + creature[2]);
      // Three overlapping shadow discs sit at -0.15, 0 and +0.15 of the width around the centre, 2
      // px above the bottom, before the sprite is drawn over them.
      for (int i = 0; i < 3; ++i) {
        canvas.FillDisc(left + width / 2.0 - width * 0.15 + width * 0.15 * i, bottom - 2,
                        width * 0.2, shadow, 0.35);
      }
      canvas.DrawKeyed(creatures_.picture, frame * creatures_.frameWidth, creatures_.frameWidth,
                       creatures_.frameHeight, creatures_.transparent, left, bottom - height,
                       scale);
    }
  }

  void PaintTitleText(Canvas& canvas) {
    const std::string text = recipe_.Text("title");
    const auto place = recipe_.Numbers("title-centre-baseline", 2);
    const double unit = recipe_.Number("title-unit");
    const double gap = recipe_.Number("title-gap");
    const double pen = recipe_.Number("title-pen");
    // The text is centred by moving its left edge half the measured width left of the given
    // centre.
    const double left = place[0] - font_.Measure(text, unit, gap) / 2;
    const auto strokes = font_.Layout(text, left, place[1], unit, gap);
    // The top of the fill's colour ramp is set 10 units above the baseline.
    PaintTitle(canvas, strokes, pen, place[1] - 10 * unit, place[1], recipe_.ColourOf("title-top"),
               recipe_.ColourOf("title-bottom"), recipe_.ColourOf("title-rim"),
               recipe_.ColourOf("title-glow"));
  }

  Recipe& recipe_;
  const SpriteSheet& creatures_;
  const StrokeFont& font_;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t seed_ = 0;
  double quietRight_ = 0;
  double quietTop_ = 0;
  double groundBase_ = 0;
  double groundRise_ = 0;
};

}  // namespace

void PaintTitle(Canvas& canvas, const std::vector<Segment>& strokes, double pen, double top,
                double baseline, Colour fillTop, Colour fillBottom, Colour rim, Colour glow) {
  // Glow, then rim, then fill, each painted over the one before, so the fill sits on the rim and
  // the rim sits on the glow.
  for (double extra : kHaloWidths) {
    Coverage halo(canvas.Width(), canvas.Height());
    CoverStrokes(halo, strokes, pen + extra);
    PaintCoverage(canvas, halo, glow, kHaloOpacity);
  }
  Coverage outline(canvas.Width(), canvas.Height());
  CoverStrokes(outline, strokes, pen + kTitleRimWidth);
  PaintCoverage(canvas, outline, rim, 1);
  Coverage fill(canvas.Width(), canvas.Height());
  CoverStrokes(fill, strokes, pen);
  for (int y = 0; y < canvas.Height(); ++y) {
    // One colour per row, from fillTop at top to fillBottom at the baseline, held flat beyond
    // either end.
    const Colour colour = Mix(fillTop, fillBottom, SmoothStep(top, baseline, y + 0.5));
    // The fill coverage of each pixel is its blend opacity, so stroke edges come out antialiased.
    for (int x = 0; x < canvas.Width(); ++x) canvas.Blend(x, y, colour, fill.At(x, y));
  }
}

Canvas PaintMenuBackdrop(Recipe& recipe, const SpriteSheet& creatures, const StrokeFont& font) {
  return BackdropPainter(recipe, creatures, font).Paint();
}

}  // namespace tools
