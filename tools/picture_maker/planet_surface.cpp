/*
 * Paints the planet-surface background in stages that share per-pixel buffers of albedo colour and
 * shade, plus a bordered height field. Paint runs LayGround, DigCraters and ScatterRocks; Light
 * then combines slope lighting, shade and grain into a canvas, and GrowCrystals draws onto that
 * canvas. Craters, rocks and crystals all draw from the one placement Rng in that order, so
 * changing the crater count moves every rock and crystal. All noise and random draws come from the
 * recipe's seed.
 */
#include "picture_maker/planet_surface.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "picture_maker/height_field.hpp"
#include "picture_maker/random.hpp"
#include "picture_maker/stroke_font.hpp"
#include "picture_maker/trig.hpp"

namespace tools {
namespace {

// Separate noise streams, so that moving one feature leaves the others where they were.
constexpr std::uint64_t kGroundStream = 1;
// Each noise stream is used as seed + stream * 100, which keeps the lookups apart.
constexpr std::uint64_t kPatchStream = 2;
constexpr std::uint64_t kReliefStream = 3;
constexpr std::uint64_t kGrainStream = 4;
// The placement and grain Rngs are seeded with seed XOR stream instead.
constexpr std::uint64_t kPlacementStream = 5;
constexpr int kNoiseOctaves = 5;

double SmoothStep(double low, double high, double value) {
  const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

struct Settings {
  int width, height;
  std::uint64_t seed;
  Colour groundDark, groundLight, patch, dust, rock, crystal;
  double textureScale, relief, reliefScale, grain;
  int craters, rocks, crystals;
  double craterMin, craterMax, craterDepth, craterFloor;
  double rockMin, rockMax;
  double lightX, lightY, ambient;
};

Settings ReadSettings(Recipe& recipe) {
  // Settings is value-initialised, so every field starts at zero before the recipe fills it in.
  Settings s{};
  const auto size = recipe.Numbers("size", 2);
  s.width = static_cast<int>(size[0]);
  s.height = static_cast<int>(size[1]);
  s.seed = static_cast<std::uint64_t>(recipe.Integer("seed"));
  s.groundDark = recipe.ColourOf("ground-dark");
  s.groundLight = recipe.ColourOf("ground-light");
  s.patch = recipe.ColourOf("patch-colour");
  s.dust = recipe.ColourOf("dust-colour");
  s.rock = recipe.ColourOf("rock-colour");
  s.crystal = recipe.ColourOf("crystal-colour");
  s.textureScale = recipe.Number("texture-scale");
  s.relief = recipe.Number("relief");
  s.reliefScale = recipe.Number("relief-scale");
  s.grain = recipe.Number("grain");
  s.craters = recipe.Integer("craters");
  const auto craterRadius = recipe.Numbers("crater-radius", 2);
  s.craterMin = craterRadius[0];
  s.craterMax = craterRadius[1];
  s.craterDepth = recipe.Number("crater-depth");
  s.craterFloor = recipe.Number("crater-floor");
  s.rocks = recipe.Integer("rocks");
  const auto rockRadius = recipe.Numbers("rock-radius", 2);
  s.rockMin = rockRadius[0];
  s.rockMax = rockRadius[1];
  s.crystals = recipe.Integer("crystals");
  const auto light = recipe.Numbers("light", 2);
  s.lightX = light[0];
  s.lightY = light[1];
  s.ambient = recipe.Number("ambient");
  return s;
}

class SurfacePainter {
 public:
  // s_ holds a reference, so the Settings must outlive the painter; PaintPlanetSurface keeps its
  // own copy alive for the whole paint. Shade starts at 1, meaning unshadowed.
  explicit SurfacePainter(const Settings& s)
      : s_(s),
        relief_(s.width, s.height),
        albedo_(static_cast<std::size_t>(s.width) * s.height),
        shade_(static_cast<std::size_t>(s.width) * s.height, 1.0),
        place_(s.seed ^ kPlacementStream) {}

  Canvas Paint() {
    LayGround();
    DigCraters();
    ScatterRocks();
    Canvas canvas = Light();
    GrowCrystals(canvas);
    return canvas;
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * s_.width + x; }

  void LayGround() {
    for (int y = 0; y < s_.height; ++y) {
      for (int x = 0; x < s_.width; ++x) {
        const double ground = FractalNoise(s_.seed + kGroundStream * 100, x / s_.textureScale,
                                           y / s_.textureScale, kNoiseOctaves);
        Colour albedo = Mix(s_.groundDark, s_.groundLight, SmoothStep(0.25, 0.75, ground));
        const double patch = FractalNoise(s_.seed + kPatchStream * 100, x / (2 * s_.textureScale),
                                          y / (2 * s_.textureScale), kNoiseOctaves);
        // The patch and dust tints read the same noise: patch shows above 0.55 and dust below
        // 0.42, so the two never overlap.
        albedo = Mix(albedo, s_.patch, 0.8 * SmoothStep(0.55, 0.7, patch));
        albedo = Mix(albedo, s_.dust, 0.5 * SmoothStep(0.42, 0.28, patch));
        albedo_[Index(x, y)] = albedo;
      }
    }
    // Relief also fills the border cells from -1 to width and height, so slopes at the picture's
    // edge use real noise rather than border zeros.
    for (int y = -1; y <= s_.height; ++y) {
      for (int x = -1; x <= s_.width; ++x) {
        relief_.Add(x, y,
                    s_.relief * FractalNoise(s_.seed + kReliefStream * 100, x / s_.reliefScale,
                                             y / s_.reliefScale, kNoiseOctaves));
      }
    }
  }

  void DigCraters() {
    for (int i = 0; i < s_.craters; ++i) {
      // Small craters are common and big ones rare.
      const double t = place_.Uniform(0, 1);
      // Cubing t skews radii towards small; for example, t = 0.5 gives craterMin plus 12.5% of the
      // range.
      const double radius = s_.craterMin + (s_.craterMax - s_.craterMin) * t * t * t;
      const double cx = place_.Uniform(0, s_.width);
      const double cy = place_.Uniform(0, s_.height);
      // Depth scales with radius, so all craters share the same shape.
      relief_.AddCrater(cx, cy, radius, radius * s_.craterDepth);
      DarkenFloor(cx, cy, radius);
    }
  }

  void DarkenFloor(double cx, double cy, double radius) {
    for (int y = std::max(0, static_cast<int>(cy - radius));
         y <= std::min(s_.height - 1, static_cast<int>(cy + radius)); ++y) {
      for (int x = std::max(0, static_cast<int>(cx - radius));
           x <= std::min(s_.width - 1, static_cast<int>(cx + radius)); ++x) {
        const double dx = x + 0.5 - cx;
        const double dy = y + 0.5 - cy;
        const double d = std::sqrt(dx * dx + dy * dy) / radius;
        if (d < 1) {
          Colour& albedo = albedo_[Index(x, y)];
          // The factor is 1 at the rim and reaches craterFloor where d <= 0.6, so the inner floor
          // is darkened most.
          albedo = Scale(albedo, 1 - (1 - s_.craterFloor) * SmoothStep(1.0, 0.6, d));
        }
      }
    }
  }

  void ScatterRocks() {
    for (int i = 0; i < s_.rocks; ++i) {
      const double t = place_.Uniform(0, 1);
      // Squaring t skews rock sizes less strongly than the cubed crater sizes.
      const double radius = s_.rockMin + (s_.rockMax - s_.rockMin) * t * t;
      const double cx = place_.Uniform(0, s_.width);
      const double cy = place_.Uniform(0, s_.height);
      const double stretch = place_.Uniform(0.7, 1.3);
      const double tint = place_.Uniform(0.8, 1.15);
      // Stretch widens one axis and narrows the other by the same factor, so rx * ry stays radius
      // squared. The dome's height is 1.5 times the radius.
      relief_.AddDome(cx, cy, radius * stretch, radius / stretch, radius * 1.5);
      // The shadow is cast before the rock is coloured, because ColourRock resets shade to 1
      // inside the rock, so the shadow remains only beside it.
      CastShadow(cx, cy, radius * stretch, radius / stretch);
      ColourRock(cx, cy, radius * stretch, radius / stretch, Scale(s_.rock, tint));
    }
  }

  // The shadow falls away from the light, by about half the rock's size.
  void CastShadow(double cx, double cy, double rx, double ry) {
    const double length = std::sqrt(s_.lightX * s_.lightX + s_.lightY * s_.lightY);
    // The shadow's centre is moved 0.7 of each radius against the light's direction in the picture
    // plane.
    const double sx = cx - s_.lightX / length * rx * 0.7;
    const double sy = cy - s_.lightY / length * ry * 0.7;
    ForEachInEllipse(sx, sy, rx * 1.05, ry * 1.05, [&](int x, int y, double) {
      // Min keeps overlapping shadows from darkening past 0.55.
      shade_[Index(x, y)] = std::min(shade_[Index(x, y)], 0.55);
    });
  }

  void ColourRock(double cx, double cy, double rx, double ry, Colour colour) {
    ForEachInEllipse(cx, cy, rx, ry, [&](int x, int y, double d2) {
      // The rock's colour is pure at its centre and lets in up to 30% of the ground towards its
      // edge, where d2 nears 1.
      albedo_[Index(x, y)] = Mix(colour, albedo_[Index(x, y)], 0.3 * d2);
      shade_[Index(x, y)] = 1.0;
    });
  }

  template <typename Visit>
  void ForEachInEllipse(double cx, double cy, double rx, double ry, Visit visit) {
    // The box reaches one pixel past the ellipse and is clamped to the picture, so visit only ever
    // gets valid indices.
    for (int y = std::max(0, static_cast<int>(cy - ry) - 1);
         y <= std::min(s_.height - 1, static_cast<int>(cy + ry) + 1); ++y) {
      for (int x = std::max(0, static_cast<int>(cx - rx) - 1);
           x <= std::min(s_.width - 1, static_cast<int>(cx + rx) + 1); ++x) {
        const double dx = (x + 0.5 - cx) / rx;
        const double dy = (y + 0.5 - cy) / ry;
        if (dx * dx + dy * dy < 1) visit(x, y, dx * dx + dy * dy);
      }
    }
  }

  Canvas Light() const {
    Canvas canvas(s_.width, s_.height, {});
    // Flat ground is lit exactly by its albedo; slopes facing the light come out brighter.
    const double flat = 1 / std::sqrt(s_.lightX * s_.lightX + s_.lightY * s_.lightY + 1);
    Rng grain(s_.seed ^ kGrainStream);
    for (int y = 0; y < s_.height; ++y) {
      for (int x = 0; x < s_.width; ++x) {
        const double lit = relief_.Light(x, y, s_.lightX, s_.lightY) / flat;
        // On flat, unshaded ground the light is 1 whatever the ambient value; ambient only sets
        // the floor for slopes facing away.
        const double light = (s_.ambient + (1 - s_.ambient) * lit) * shade_[Index(x, y)];
        // Grain draws one value per pixel in row order from its own Rng, so the speckle does not
        // depend on how many features were placed.
        const double speck = grain.Uniform(-s_.grain, s_.grain);
        const Colour c = Scale(albedo_[Index(x, y)], light);
        // The same speck is added to all three channels, so grain changes brightness but not hue.
        canvas.Set(x, y, {c.r + speck, c.g + speck, c.b + speck});
      }
    }
    return canvas;
  }

  // Small clusters of shards with a faint glow: the planet is not quite dead.
  void GrowCrystals(Canvas& canvas) {
    for (int i = 0; i < s_.crystals; ++i) {
      // Crystal centres keep a 20 px margin from every edge.
      const double cx = place_.Uniform(20, s_.width - 20);
      const double cy = place_.Uniform(20, s_.height - 20);
      // Two faint, concentric discs make the glow under each cluster.
      canvas.FillDisc(cx, cy, 9, s_.crystal, 0.10);
      canvas.FillDisc(cx, cy, 5, s_.crystal, 0.12);
      Coverage shards(s_.width, s_.height);
      Coverage tips(s_.width, s_.height);
      const int count = 3 + place_.Below(3);
      for (int k = 0; k < count; ++k) {
        // Angles from -150 to -30 degrees have a negative sine, and y grows downwards, so every
        // shard points up.
        const double angle = place_.Uniform(-150, -30);  // pointing up, away from the ground
        const double length = place_.Uniform(3, 7);
        const Point base{cx + place_.Uniform(-3, 3), cy + place_.Uniform(-1, 2)};
        const Point tip{base.x + length * CosDegrees(angle), base.y + length * SinDegrees(angle)};
        CoverStrokes(shards, {{base, tip}}, 1.6);
        // A segment from the tip to itself covers a small dot, which becomes the bright tip.
        CoverStrokes(tips, {{tip, tip}}, 0.8);
      }
      // The shards are painted darker than the crystal colour and the tips lighter, with the tips
      // painted last, on top.
      PaintCoverage(canvas, shards, Scale(s_.crystal, 0.75), 1);
      PaintCoverage(canvas, tips, Mix(s_.crystal, {255, 255, 255}, 0.6), 1);
    }
  }

  const Settings& s_;
  HeightField relief_;
  std::vector<Colour> albedo_;
  std::vector<double> shade_;
  Rng place_;
};

}  // namespace

Canvas PaintPlanetSurface(Recipe& recipe) {
  const Settings settings = ReadSettings(recipe);
  return SurfacePainter(settings).Paint();
}

}  // namespace tools
