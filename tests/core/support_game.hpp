#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "assets/game_files.hpp"
#include "assets/image_set.hpp"
#include "assets/picture.hpp"
#include "core/food.hpp"
#include "core/freeze.hpp"
#include "core/game.hpp"
#include "core/ghost.hpp"
#include "core/gnarl.hpp"
#include "core/gnarl2.hpp"
#include "core/pacman.hpp"
#include "core/random_source.hpp"

namespace core_test {

inline constexpr int kFieldWidth = assets::kFieldWidth;
inline constexpr int kFieldHeight = assets::kFieldHeight;

// Fixture geometry: the real frame widths, our own heights, and a food picture wider
// than the food actor so that its paint offset is not 0.
inline constexpr int kPlayerHeight = 30;
inline constexpr int kCreatureHeight = 35;
inline constexpr int kFoodPictureWidth = 25;
inline constexpr int kPickupHeight = 20;
// Each fixture frame is opaque except for a transparent border this wide; the food's
// border is thinner, so that its opaque pixels reach past the food's bounds.
inline constexpr int kBorder = 3;
inline constexpr int kFoodBorder = 1;

// A picture of frameCount frames side by side, each opaque inside a transparent border,
// every opaque pixel's colour telling frame, column and row apart.
inline assets::Picture FramesPicture(int frameWidth, int height, int frameCount, assets::Rgb clear,
                                     std::uint8_t tint, int border = kBorder) {
  assets::SurfacePtr surface = assets::CreateSurface(frameWidth * frameCount, height);
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  const int stride = surface->pitch / 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < frameWidth * frameCount; ++x) {
      const int frame = x / frameWidth;
      const int column = x % frameWidth;
      const bool inside =
          column >= border && column < frameWidth - border && y >= border && y < height - border;
      const assets::Rgb colour{static_cast<std::uint8_t>(16 + frame * 9),
                               static_cast<std::uint8_t>(column * 7), tint};
      pixels[y * stride + x] =
          inside ? (colour.Argb() | static_cast<std::uint32_t>(y) << 2) : clear.Argb();
    }
  }
  return assets::Picture(std::move(surface));
}

inline assets::Picture BackgroundPicture() {
  assets::SurfacePtr surface = assets::CreateSurface(kFieldWidth, kFieldHeight);
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  const int stride = surface->pitch / 4;
  for (int y = 0; y < kFieldHeight; ++y) {
    for (int x = 0; x < kFieldWidth; ++x) {
      pixels[y * stride + x] = 0xFF000000u | static_cast<std::uint32_t>((x ^ y) & 0x3F) << 8;
    }
  }
  return assets::Picture(std::move(surface));
}

// The game's image set with small fixture pictures of the right geometry.
inline assets::ImageSet FixtureImageSet() {
  assets::ImageSet set = assets::MakeGameImageSet();
  set.Find("Background").SetPicture(BackgroundPicture());
  set.Find("Pacman").SetPicture(FramesPicture(28, kPlayerHeight, 24, assets::kRed, 200));
  set.Find("Explode").SetPicture(FramesPicture(28, kPlayerHeight, 24, assets::kRed, 100));
  set.Find("Ghost").SetPicture(FramesPicture(35, kCreatureHeight, 8, assets::kBlack, 50));
  set.Find("Food").SetPicture(
      FramesPicture(kFoodPictureWidth, kPickupHeight, 1, assets::kBlack, 150, kFoodBorder));
  set.Find("Freeze").SetPicture(FramesPicture(20, kPickupHeight, 1, assets::kBlack, 250));
  return set;
}

struct WrittenText {
  int x;
  int y;
  std::string text;
  int points;
  friend bool operator==(const WrittenText&, const WrittenText&) = default;
};

// A play window without a window: a real off-screen surface, recorded texts and calls.
class FakeHost : public core::Host, public core::DrawTarget {
 public:
  FakeHost() : surface_(assets::CreateSurface(kFieldWidth, kFieldHeight)) {}

  bool Initialized = true;
  int EnergyBar = 0;
  int Rate = 0;
  std::vector<WrittenText> Texts;
  int Presents = 0;

  core::DrawTarget* Target() override { return Initialized ? this : nullptr; }
  int Energy() const override { return EnergyBar; }
  void SetEnergy(int energy) override { EnergyBar = energy; }
  int FrameRate() const override { return Rate; }
  int FieldWidth() const override { return kFieldWidth; }
  int FieldHeight() const override { return kFieldHeight; }

  SDL_Surface* Surface() override { return surface_.get(); }
  void TextOut(int x, int y, std::string_view text, int points) override {
    Texts.push_back({x, y, std::string(text), points});
  }
  void Present() override { ++Presents; }

  std::uint32_t Pixel(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }

 private:
  assets::SurfacePtr surface_;
};

// Hands out queued numbers first (each taken modulo n), then seeded ones; records every n
// it was asked for.
class ScriptedRandom : public core::RandomSource {
 public:
  explicit ScriptedRandom(std::uint32_t seed) : seeded_(seed) {}

  std::deque<int> Queue;
  std::vector<int> Asked;

  int Random(int n) override {
    Asked.push_back(n);
    if (Queue.empty()) return seeded_.Random(n);
    const int value = Queue.front();
    Queue.pop_front();
    return n > 0 ? value % n : 0;
  }
  // The seeded part's state: the queue is the test's own.
  std::vector<std::uint32_t> SaveState() const override { return seeded_.SaveState(); }
  bool RestoreState(const std::vector<std::uint32_t>& words) override {
    return seeded_.RestoreState(words);
  }

 private:
  core::SeededRandom seeded_;
};

// One program run with its actors created and a difficulty chosen, not yet started.
struct TestGame {
  explicit TestGame(core::Difficulty difficulty = core::Difficulty::Easy, std::uint32_t seed = 7)
      : random(seed) {
    game.CreateActors();
    game.State().Difficulty = difficulty;
  }

  core::GameState& State() { return game.State(); }
  core::TPacman& Player() { return *game.Player(); }
  core::Tfood& Food() { return *game.Food(); }
  core::Tfreeze& Pickup() { return *game.FreezePickup(); }
  core::TGhost& Ghost() { return *game.Ghost(); }
  core::Tgnarl& Gnarl() { return *game.Gnarl(); }
  core::Tgnarl2& Gnarl2() { return *game.Gnarl2(); }

  // Sends the creatures and the food far from the player's start, into the field's
  // middle and bottom, where no contact happens for a while.
  void Scatter() {
    Food().X = 300;
    Food().Y = 400;
    Ghost().X = 600;
    Ghost().Y = 400;
    Gnarl().X = 600;
    Gnarl().Y = 300;
    Gnarl2().X = 400;
    Gnarl2().Y = 400;
  }

  // Puts the sprite's top-left on the player's: their opaque middles overlap.
  void OnPlayer(core::ImageSprite& sprite) {
    sprite.X = Player().X;
    sprite.Y = Player().Y;
  }

  // One frame with the directions held in `input`; counts the games it ends.
  core::FrameOutcome Frame() {
    const core::FrameOutcome outcome = game.FrameStep(input);
    gameOvers += outcome.GameEnded;
    return outcome;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  core::Directions input;
  int gameOvers = 0;
  assets::ImageSet images = FixtureImageSet();
  FakeHost host;
  ScriptedRandom random;
  core::Game game{images, host, random};
};

}  // namespace core_test
