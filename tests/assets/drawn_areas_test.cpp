#include "assets/drawn_areas.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/image_item.hpp"
#include "assets/jpeg.hpp"
#include "assets/picture_file.hpp"
#include "testing/fixtures.hpp"

namespace assets {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr Rgb kKey{255, 0, 255};

std::uint32_t PixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

bool Inside(int x, int y, const std::vector<SDL_Rect>& areas) {
  const SDL_Point point{x, y};
  for (const SDL_Rect& area : areas) {
    if (SDL_PointInRect(&point, &area)) return true;
  }
  return false;
}

struct Sprite {
  int x, y, frame;
};

// Drawn after the sprites, as the game draws its texts.
struct Fill {
  SDL_Rect area;
  std::uint32_t argb;
};

// A field drawn frame after frame as the game draws it: its backdrop, then its sprites.
// One surface records what was drawn, the other is drawn in full every frame.
class DrawnAreasTest : public ::testing::Test {
 protected:
  DrawnAreasTest()
      : backdrop_("Backdrop", 0, 0, false, kKey),
        packed_("Packed", 0, 0, false, kKey),
        other_("Other", 0, 0, false, kKey),
        sprite_("Sprite", 8, 8, true, kKey),
        recorded_(CreateSurface(kWidth, kHeight)),
        full_(CreateSurface(kWidth, kHeight)),
        before_(CreateSurface(kWidth, kHeight)) {
    backdrop_.SetPicture(testing::MakePicture(kWidth, kHeight, [](int x, int y) {
      return Rgb{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 90};
    }));
    packed_.SetPacked(
        PackedPicture("jpg", EncodeJpeg(backdrop_.GetPicture(), 90), kWidth, kHeight));
    other_.SetPicture(testing::Solid(kWidth, kHeight, {10, 20, 30}));
    // Two frames, each a ring of colour around a keyed hole.
    sprite_.SetPicture(testing::MakePicture(16, 8, [](int x, int y) {
      const int cx = x % 8;
      const bool hole = cx > 1 && cx < 6 && y > 1 && y < 6;
      return hole ? kKey : Rgb{255, static_cast<std::uint8_t>(x < 8 ? 255 : 0), 0};
    }));
    areas_.Attach(recorded_.get());
  }

  void DrawFrame(const ImageItem& backdrop, const std::vector<Sprite>& sprites,
                 const std::vector<Fill>& fills = {}) {
    SDL_BlitSurface(full_.get(), nullptr, before_.get(), nullptr);
    for (SDL_Surface* target : {recorded_.get(), full_.get()}) {
      backdrop.Draw(target, 0, 0, 0);
      for (const Sprite& sprite : sprites) sprite_.Draw(target, sprite.x, sprite.y, sprite.frame);
      for (Fill fill : fills) {
        if (DrawnAreas* areas = DrawnAreas::Of(target)) areas->WillDrawOver(target, fill.area);
        SDL_FillRect(target, &fill.area, fill.argb);
      }
    }
  }

  // The recorded surface holds what a full drawing gives, and every pixel that changed
  // since the frame before lies in an area handed on.
  void ExpectFrameAsDrawnInFull(const std::string& frame) {
    const std::optional<std::vector<SDL_Rect>> changed = areas_.TakeChanged(recorded_.get());
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(PixelAt(recorded_.get(), x, y), PixelAt(full_.get(), x, y))
            << frame << ": pixel (" << x << ", " << y << ")";
        if (!changed || PixelAt(full_.get(), x, y) == PixelAt(before_.get(), x, y)) continue;
        ASSERT_TRUE(Inside(x, y, *changed))
            << frame << ": pixel (" << x << ", " << y << ") changed outside the areas";
      }
    }
  }

  ImageItem backdrop_, packed_, other_, sprite_;
  SurfacePtr recorded_, full_, before_;
  DrawnAreas areas_;
};

// Over a backdrop held decoded or packed (never decoded whole again once drawn), with
// other drawings over the sprites as the game's texts are.
TEST_F(DrawnAreasTest, SpritesMovingOverTheSameBackdropAreRedrawnExactly) {
  const std::vector<std::vector<Sprite>> frames = {
      {{4, 4, 0}},
      {{6, 5, 0}, {30, 20, 1}},      // moved a little, one more
      {{6, 5, 1}, {30, 20, 1}},      // a new frame in place
      {{-3, 44, 0}, {60, -2, 1}},    // cut by the edges
      {},                            // all gone
      {{10, 10, 0}, {12, 12, 0}},    // overlapping
      {{100, 100, 0}, {20, 20, 1}},  // one wholly off the field
  };
  const std::vector<std::vector<Fill>> fills = {
      {{{1, 1, 20, 6}, 0xFFFFFFFF}},
      {{{1, 1, 26, 6}, 0xFFFFFFFF}, {{28, 18, 10, 10}, 0xFF00FF00}},  // over a sprite
      {},
      {{{-4, 40, 12, 20}, 0xFF0000FF}},  // cut by the edges
      {},
      {{{9, 9, 6, 6}, 0xFFFFFF00}, {{11, 11, 6, 6}, 0xFF00FFFF}},  // over each other
      {},
  };
  for (const ImageItem* backdrop : {&backdrop_, &packed_}) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      DrawFrame(*backdrop, frames[i], fills[i]);
      ExpectFrameAsDrawnInFull(backdrop->Name + ", frame " + std::to_string(i));
    }
  }
}

// Drawings made again the same stand where they are; those not made again, or drawn over
// by another first, are put back as usual.
TEST_F(DrawnAreasTest, DrawingsMadeAgainTheSameAreLeftStandingExactly) {
  const std::vector<std::vector<Sprite>> frames = {
      {{4, 4, 0}, {30, 20, 1}},
      {{4, 4, 0}, {30, 20, 1}},    // both the same
      {{4, 4, 0}},                 // one not drawn again
      {{4, 4, 0}, {6, 6, 1}},      // another drawn over one standing
      {{6, 6, 1}, {4, 4, 0}},      // the two that touched, in the other order
      {{40, 10, 0}},               // alone
      {{42, 12, 1}, {40, 10, 0}},  // another drawn first, over the one standing
      {{40, 10, 0}},
      {{40, 10, 0}},
      {{40, 10, 1}},  // another frame of it in its place
  };
  const std::vector<Fill> text = {{{1, 30, 10, 4}, 0xFFFFFFFF}};
  for (const ImageItem* backdrop : {&backdrop_, &packed_}) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      DrawFrame(*backdrop, frames[i], text);
      ExpectFrameAsDrawnInFull(backdrop->Name + ", frame " + std::to_string(i));
    }
  }
}

TEST_F(DrawnAreasTest, ADrawingMadeAgainTheSameIsNeitherDrawnNorHandedOn) {
  DrawFrame(backdrop_, {{4, 4, 0}, {30, 20, 1}});
  areas_.TakeChanged(recorded_.get());
  DrawFrame(backdrop_, {{4, 4, 0}, {32, 20, 1}});
  const std::optional<std::vector<SDL_Rect>> changed = areas_.TakeChanged(recorded_.get());
  ASSERT_TRUE(changed.has_value());
  const SDL_Rect standing{4, 4, 8, 8};
  for (const SDL_Rect& area : *changed) {
    EXPECT_FALSE(SDL_HasIntersection(&area, &standing))
        << "handed on " << area.x << ", " << area.y << ", " << area.w << " x " << area.h;
  }
  EXPECT_FALSE(changed->empty()) << "the one that moved";
}

TEST_F(DrawnAreasTest, ChangesAreHandedOnAsAreasOnlyOnceTheBackdropIsKnown) {
  DrawFrame(backdrop_, {{4, 4, 0}});
  EXPECT_EQ(areas_.TakeChanged(recorded_.get()), std::nullopt)
      << "the first backdrop changes everything";
  DrawFrame(backdrop_, {{8, 4, 0}});
  const std::optional<std::vector<SDL_Rect>> moved = areas_.TakeChanged(recorded_.get());
  ASSERT_TRUE(moved.has_value());
  EXPECT_FALSE(moved->empty());
  DrawFrame(other_, {{8, 4, 0}});
  EXPECT_EQ(areas_.TakeChanged(recorded_.get()), std::nullopt)
      << "another backdrop changes everything";
}

TEST_F(DrawnAreasTest, AfterForgettingTheBackdropIsDrawnWhole) {
  DrawFrame(backdrop_, {{4, 4, 0}});
  areas_.TakeChanged(recorded_.get());
  SDL_FillRect(recorded_.get(), nullptr, 0xFF000000);  // drawn on without being recorded
  SDL_FillRect(full_.get(), nullptr, 0xFF000000);
  areas_.Forget();
  DrawFrame(backdrop_, {{9, 9, 1}});
  ExpectFrameAsDrawnInFull("after forgetting");
}

TEST_F(DrawnAreasTest, ManyDrawingsBetweenBackdropsStillRedrawExactly) {
  std::vector<Sprite> swarm;
  for (int i = 0; i < 100; ++i) swarm.push_back({i % 56, i / 2 % 40, i % 2});
  for (const ImageItem* backdrop : {&backdrop_, &packed_}) {
    DrawFrame(*backdrop, swarm);
    ExpectFrameAsDrawnInFull(backdrop->Name + ": a swarm");
    DrawFrame(*backdrop, {{1, 1, 0}});
    ExpectFrameAsDrawnInFull(backdrop->Name + ": after the swarm");
    DrawFrame(*backdrop, {{2, 1, 0}});
    ExpectFrameAsDrawnInFull(backdrop->Name + ": the frame after");
  }
}

TEST_F(DrawnAreasTest, ASurfaceWithoutAreasIsDrawnOnAsUsual) {
  areas_.Detach(recorded_.get());
  EXPECT_EQ(DrawnAreas::Of(recorded_.get()), nullptr);
  {
    DrawnAreas gone;
    gone.Attach(full_.get());
    EXPECT_EQ(DrawnAreas::Of(full_.get()), &gone);
  }
  EXPECT_EQ(DrawnAreas::Of(full_.get()), nullptr) << "areas let go of their surface";
}

}  // namespace
}  // namespace assets
