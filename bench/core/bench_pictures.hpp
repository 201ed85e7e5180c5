#pragma once

#include <cstdint>

#include "assets/game_files.hpp"
#include "assets/image_set.hpp"
#include "assets/picture.hpp"
#include "core/host.hpp"

namespace core_bench {

inline constexpr int kFieldWidth = assets::kFieldWidth;
inline constexpr int kFieldHeight = assets::kFieldHeight;

// Frames holding an opaque ellipse on the transparent colour, like the game's drawings.
inline assets::Picture EllipseFrames(int frameWidth, int height, int frames, assets::Rgb clear) {
  assets::SurfacePtr surface = assets::CreateSurface(frameWidth * frames, height);
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  // The pitch is in bytes, so dividing by four gives the row length in 32-bit pixels, and any
  // padding at the end of a row is skipped.
  const int stride = surface->pitch / 4;
  const double rx = frameWidth / 2.0;
  const double ry = height / 2.0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < frameWidth * frames; ++x) {
      // Taking x modulo the frame width repeats the same ellipse in every frame, and the +0.5
      // samples each pixel's centre: with width 28, rx is 14, and x=0 gives dx=(0.5-14)/14≈-0.96.
      const double dx = (x % frameWidth + 0.5 - rx) / rx;
      const double dy = (y + 0.5 - ry) / ry;
      const bool inside = dx * dx + dy * dy <= 1;
      // Adding x%64 varies the opaque colour along each row, so the inside is not one flat run;
      // outside pixels take the given transparent colour.
      pixels[y * stride + x] =
          inside ? 0xFF4080C0u + static_cast<std::uint32_t>(x % 64) : clear.Argb();
    }
  }
  return assets::Picture(std::move(surface));
}

// The game's image set with pictures of the real geometry.
inline assets::ImageSet BenchImageSet() {
  assets::ImageSet set = assets::MakeGameImageSet();
  assets::SurfacePtr background = assets::CreateSurface(kFieldWidth, kFieldHeight);
  SDL_FillRect(background.get(), nullptr, 0xFF204010u);
  set.Find("Background").SetPicture(assets::Picture(std::move(background)));
  // 24 frames of 28 pixels make a 672×32 strip.
  set.Find("Pacman").SetPicture(EllipseFrames(28, 32, 24, assets::kRed));
  set.Find("Explode").SetPicture(EllipseFrames(28, 32, 24, assets::kRed));
  set.Find("Ghost").SetPicture(EllipseFrames(35, 35, 8, assets::kBlack));
  set.Find("Food").SetPicture(EllipseFrames(25, 20, 1, assets::kBlack));
  set.Find("Freeze").SetPicture(EllipseFrames(20, 20, 1, assets::kBlack));
  return set;
}

// A host drawing into a real off-screen surface; text and presenting belong to the
// window layer and cost nothing here.
class BenchHost : public core::Host, public core::DrawTarget {
 public:
  BenchHost() : surface_(assets::CreateSurface(kFieldWidth, kFieldHeight)) {}

  // Starts at 300; Energy and SetEnergy read and write this field directly.
  int EnergyBar = 300;

  core::DrawTarget* Target() override { return this; }
  int Energy() const override { return EnergyBar; }
  void SetEnergy(int energy) override { EnergyBar = energy; }
  int FrameRate() const override { return 60; }
  int FieldWidth() const override { return kFieldWidth; }
  int FieldHeight() const override { return kFieldHeight; }

  SDL_Surface* Surface() override { return surface_.get(); }
  void TextOut(int, int, std::string_view, int) override {}
  void Present() override {}

 private:
  assets::SurfacePtr surface_;
};

}  // namespace core_bench
