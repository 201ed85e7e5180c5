#include "assets/opaque_mask.hpp"

#include <gtest/gtest.h>

namespace assets {
namespace {

OpaqueMask Filled(int width, int height) {
  OpaqueMask mask(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) mask.SetOpaque(x, y);
  }
  return mask;
}

OpaqueMask SinglePixel(int width, int height, int x, int y) {
  OpaqueMask mask(width, height);
  mask.SetOpaque(x, y);
  return mask;
}

TEST(OpaqueOverlap, NeedsOneOpaquePixelInBothAtTheSamePlace) {
  const OpaqueMask block = Filled(4, 4);
  const OpaqueMask dot = SinglePixel(4, 4, 3, 3);  // bottom-right corner only
  struct Case {
    const char* name;
    int bx, by;
    bool overlap;
  };
  const Case cases[] = {
      {"dot over the block", 0, 0, true},
      {"dot just right of the block", 1, 0, false},  // dot lands at column 4
      {"dot just below the block", 0, 1, false},
      {"dot at the block's top-left", -3, -3, true},
      {"dot left of the block", -4, -3, false},
      {"far away", 100, 100, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpaqueOverlap(block, 0, 0, dot, c.bx, c.by), c.overlap) << c.name;
    EXPECT_EQ(OpaqueOverlap(dot, c.bx, c.by, block, 0, 0), c.overlap) << c.name << " (swapped)";
  }
}

TEST(OpaqueOverlap, ReadsAcrossWordBoundariesOfWideMasks) {
  // 150 columns span three words; the only opaque pixels sit at columns 63, 64 and 140.
  OpaqueMask wide(150, 2);
  wide.SetOpaque(63, 1);
  wide.SetOpaque(64, 1);
  wide.SetOpaque(140, 0);
  const OpaqueMask dot = SinglePixel(1, 1, 0, 0);
  for (int x = 0; x < 150; ++x) {
    for (int y = 0; y < 2; ++y) {
      const bool expected = (y == 1 && (x == 63 || x == 64)) || (y == 0 && x == 140);
      ASSERT_EQ(OpaqueOverlap(wide, 0, 0, dot, x, y), expected) << x << "," << y;
    }
  }
  // Moved 5 right, so the words of the two masks do not line up: the opaque pixels are at
  // columns 68 and 69 of row 1 and column 145 of row 0.
  EXPECT_TRUE(OpaqueOverlap(wide, 5, 0, Filled(10, 2), 66, 0));
  EXPECT_FALSE(OpaqueOverlap(wide, 5, 0, Filled(10, 2), 70, 0));
  EXPECT_TRUE(OpaqueOverlap(wide, 5, 0, Filled(10, 1), 140, 0));
}

}  // namespace
}  // namespace assets
