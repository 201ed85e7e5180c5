// The focus mark's ring around a button picture: it hugs the picture's shape, closes round
// it, and keeps within the ring's width.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "platform/widgets/focus_ring.hpp"
#include "platform/widgets/image.hpp"
#include "support_app.hpp"

namespace {

using platform_test::TestApp;
using platform_test::WideForm;
using Pixels = std::set<std::pair<int, int>>;

constexpr assets::Rgb kOutside{0, 0, 0};
constexpr assets::Rgb kPlate{60, 90, 120};

// A disc of the given radius on the outside colour, as the rounded plates stand on theirs.
assets::Picture Disc(int size, int radius) {
  assets::SurfacePtr surface = assets::CreateSurface(size, size);
  SDL_FillRect(surface.get(), nullptr, kOutside.Argb());
  const int centre = size / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      const int dx = x - centre;
      const int dy = y - centre;
      if (dx * dx + dy * dy <= radius * radius) SDL_FillRect(surface.get(), &pixel, kPlate.Argb());
    }
  }
  return assets::Picture(std::move(surface));
}

Pixels RingPixels(const platform::Image& image) {
  Pixels ring;
  for (const SDL_Rect& row : platform::FocusRing(image)) {
    EXPECT_EQ(row.h, 1);
    for (int x = row.x; x < row.x + row.w; ++x) ring.insert({x, row.y});
  }
  return ring;
}

// Every ring pixel lies outside the shape within the ring's width of it, and every pixel
// outside that touches the shape is ringed: the ring closes round it.
void ExpectRingHugs(const platform::Image& image) {
  const Pixels ring = RingPixels(image);
  ASSERT_FALSE(ring.empty());
  const SDL_Rect area = platform::FocusRingBounds(image);
  const int reach = platform::kFocusRingWidth;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      bool near = false;
      bool touches = false;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          if (!image.InShape(x + dx, y + dy)) continue;
          near = true;
          touches = touches || std::abs(dx) + std::abs(dy) == 1;
        }
      }
      const bool ringed = ring.contains({x, y});
      if (image.InShape(x, y)) {
        EXPECT_FALSE(ringed) << "on the shape at " << x << "," << y;
      } else if (touches) {
        EXPECT_TRUE(ringed) << "a gap in the ring at " << x << "," << y;
      } else if (!near) {
        EXPECT_FALSE(ringed) << "beyond the ring's width at " << x << "," << y;
      }
    }
  }
}

class FocusRingTest : public ::testing::Test {
 protected:
  FocusRingTest() { test.app.CreateForm(window); }

  TestApp test;
  WideForm* window = nullptr;
};

TEST_F(FocusRingTest, HugsARoundShapeWhereverThePictureIsDrawn) {
  platform::Image image(*window, {40, 30, 31, 31});
  image.SetPicture(Disc(31, 12));
  ExpectRingHugs(image);

  image.SetBounds({40, 30, 41, 35});
  image.SetCenter(true);
  ExpectRingHugs(image);
  EXPECT_TRUE(image.InShape(60, 47));
  EXPECT_FALSE(image.InShape(55, 32)) << "the picture's corner, outside its disc";
}

TEST_F(FocusRingTest, RingsTheWholeAreaOfAnImageWithoutAPicture) {
  platform::Image image(*window, {10, 10, 20, 8});
  ExpectRingHugs(image);
  const int width = platform::kFocusRingWidth;
  EXPECT_EQ(RingPixels(image).size(),
            static_cast<std::size_t>((20 + 2 * width) * (8 + 2 * width) - 20 * 8 - 4));
}

}  // namespace
