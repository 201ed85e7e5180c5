/*
 * Checks ChangedTiles, which compares each frame with the last one it saw and returns rectangles
 * made of the fixed-size tiles that differ, neighbours joined. The first frame, a frame of a new
 * size, or a call that asks for it whole gives one rectangle over the frame; an unchanged frame
 * gives none. Since Find remembers each frame it is given, every test calls it once on the
 * starting frame before changing pixels.
 */
#include "platform/present/changed_tiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using platform::ChangedTiles;

// The game's largest window: neither side is a whole number of tiles.
constexpr int kWidth = 688;
// With the 32 by 16 tiles the sprite test below implies, 688 leaves a last column 16 pixels wide
// and 453 a last row 5 pixels tall, so the cut-short edge tiles get checked.
constexpr int kHeight = 453;

// Reads or writes the 32-bit pixel at (x, y), stepping rows by the surface's pitch, which may hold
// more bytes than width times four.
std::uint32_t& PixelAt(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                          y * surface->pitch)[x];
}

assets::SurfacePtr Frame(std::uint32_t colour = 0xFF102030) {
  assets::SurfacePtr frame = assets::CreateSurface(kWidth, kHeight);
  SDL_FillRect(frame.get(), nullptr, colour);
  return frame;
}

bool Covers(const std::vector<SDL_Rect>& rects, int x, int y) {
  const SDL_Point point{x, y};
  for (const SDL_Rect& rect : rects) {
    if (SDL_PointInRect(&point, &rect)) return true;
  }
  return false;
}

long Area(const std::vector<SDL_Rect>& rects) {
  long area = 0;
  for (const SDL_Rect& rect : rects) area += static_cast<long>(rect.w) * rect.h;
  return area;
}

using Box = std::array<int, 4>;

// Rectangles as comparable values: x, y, w, h.
std::vector<Box> Boxes(const std::vector<SDL_Rect>& rects) {
  std::vector<Box> boxes;
  for (const SDL_Rect& rect : rects) boxes.push_back({rect.x, rect.y, rect.w, rect.h});
  return boxes;
}

const std::vector<Box> kWhole = {{0, 0, kWidth, kHeight}};

TEST(ChangedTiles, TheFirstFrameAndOneAskedForWholeAreWholeAndAnUnchangedOneIsNothing) {
  ChangedTiles tiles;
  assets::SurfacePtr frame = Frame();
  EXPECT_EQ(Boxes(tiles.Find(frame.get(), false)), kWhole);
  // The second call sees the same pixels as the first, so nothing counts as changed.
  EXPECT_TRUE(tiles.Find(frame.get(), false).empty());
  EXPECT_EQ(Boxes(tiles.Find(frame.get(), true)), kWhole);
  assets::SurfacePtr larger = assets::CreateSurface(kWidth + 1, kHeight);
  EXPECT_EQ(tiles.Find(larger.get(), false).size(), 1u) << "a new size is whole";
}

// One changed pixel anywhere, the last cut-short tiles included, gives the one tile that
// holds it; once taken, it is no longer a change.
TEST(ChangedTiles, OneChangedPixelGivesTheTileThatHoldsIt) {
  ChangedTiles tiles;
  assets::SurfacePtr frame = Frame();
  tiles.Find(frame.get(), false);
  // The points sit on both sides of a tile corner, (31, 15) and (32, 16), and at the far corners
  // and edges, where tiles are cut short.
  for (const SDL_Point at :
       {SDL_Point{0, 0}, SDL_Point{31, 15}, SDL_Point{32, 16}, SDL_Point{kWidth - 1, kHeight - 1},
        SDL_Point{kWidth - 1, 0}, SDL_Point{400, kHeight - 1}}) {
    // Inverting the colour bits makes the pixel differ from before whatever its value, and keeps
    // the alpha byte.
    PixelAt(frame.get(), at.x, at.y) ^= 0x00FFFFFF;
    const std::vector<SDL_Rect> changed = tiles.Find(frame.get(), false);
    ASSERT_EQ(changed.size(), 1u) << at.x << "," << at.y;
    const SDL_Rect& tile = changed.front();
    EXPECT_TRUE(Covers(changed, at.x, at.y)) << at.x << "," << at.y;
    EXPECT_EQ(tile.x % ChangedTiles::kTileWidth, 0);
    EXPECT_EQ(tile.y % ChangedTiles::kTileHeight, 0);
    EXPECT_LE(tile.w, ChangedTiles::kTileWidth);
    EXPECT_LE(tile.h, ChangedTiles::kTileHeight);
    EXPECT_LE(tile.x + tile.w, kWidth);
    EXPECT_LE(tile.y + tile.h, kHeight);
    // Find keeps the changed frame as its new reference, so asking again right away finds nothing.
    EXPECT_TRUE(tiles.Find(frame.get(), false).empty());
  }
}

TEST(ChangedTiles, ASpriteAcrossFourTilesIsOneRectangle) {
  ChangedTiles tiles;
  assets::SurfacePtr frame = Frame();
  tiles.Find(frame.get(), false);
  SDL_Rect sprite{50, 20, 28, 30};  // over tile columns 1 and 2, rows 1 to 3
  SDL_FillRect(frame.get(), &sprite, 0xFFFF0000);
  // The sprite covers x 50 to 77 and y 20 to 49: tile columns 32-63 and 64-95 and rows 16-31,
  // 32-47 and 48-63, which join into one 64 by 48 box at (32, 16).
  EXPECT_EQ(Boxes(tiles.Find(frame.get(), false)), (std::vector<Box>{{32, 16, 64, 48}}));
}

// Seeded changes of every size all over the frame: every changed pixel is covered, and
// no more is sent than the tiles that hold a change.
TEST(ChangedTiles, EveryChangedPixelIsCoveredAndOnlyTilesThatChanged) {
  ChangedTiles tiles;
  assets::SurfacePtr frame = Frame();
  // A copy of what Find last saw, kept in step by the blit at the end of each round, so the test
  // can work out on its own which pixels changed.
  assets::SurfacePtr before = Frame();
  tiles.Find(frame.get(), false);
  // A fixed seed makes a failing round reproducible.
  std::mt19937 random(5);
  for (int round = 0; round < 50; ++round) {
    const int spots = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < spots; ++i) {
      SDL_Rect spot{static_cast<int>(random() % kWidth), static_cast<int>(random() % kHeight),
                    1 + static_cast<int>(random() % 40), 1 + static_cast<int>(random() % 40)};
      // A random colour can equal the old one, so a spot may change nothing; the check below
      // compares actual pixels rather than trusting the spots.
      SDL_FillRect(frame.get(), &spot, 0xFF000000u | random());
    }
    const std::vector<SDL_Rect> changed = tiles.Find(frame.get(), false);
    long changedTiles = 0;
    for (int ty = 0; ty < kHeight; ty += ChangedTiles::kTileHeight) {
      for (int tx = 0; tx < kWidth; tx += ChangedTiles::kTileWidth) {
        bool tileChanged = false;
        for (int y = ty; y < std::min(ty + ChangedTiles::kTileHeight, kHeight); ++y) {
          for (int x = tx; x < std::min(tx + ChangedTiles::kTileWidth, kWidth); ++x) {
            if (PixelAt(frame.get(), x, y) == PixelAt(before.get(), x, y)) continue;
            tileChanged = true;
            ASSERT_TRUE(Covers(changed, x, y)) << "round " << round << " at " << x << "," << y;
          }
        }
        // Adds the tile's area clipped by the frame edge, so an equal total from Area shows the
        // rectangles add up to no more than the changed tiles, an overlap counting twice.
        changedTiles += tileChanged ? std::min(ChangedTiles::kTileWidth, kWidth - tx) *
                                          std::min(ChangedTiles::kTileHeight, kHeight - ty)
                                    : 0;
      }
    }
    EXPECT_EQ(Area(changed), changedTiles) << "round " << round;
    SDL_BlitSurface(frame.get(), nullptr, before.get(), nullptr);
  }
}

}  // namespace
