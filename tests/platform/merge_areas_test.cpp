/*
 * Checks MergeAreas, which rewrites a list of rectangles to copy, in place. The fixed cases pin
 * its exact output: two areas join when the box round them is no larger than their two areas
 * added, and empty areas are dropped. A seeded random run then checks that no pixel is lost and
 * that the total never grows.
 */
#include "platform/ui/merge_areas.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Case {
  const char* name;
  std::vector<SDL_Rect> areas;
  std::vector<SDL_Rect> merged;
};

// Rectangles as numbers, which the test prints when they differ.
std::vector<std::array<int, 4>> Numbers(const std::vector<SDL_Rect>& areas) {
  std::vector<std::array<int, 4>> numbers;
  for (const SDL_Rect& a : areas) numbers.push_back({a.x, a.y, a.w, a.h});
  return numbers;
}

TEST(MergeAreasTest, JoinsOnlyWhereTheBoxHoldsNoMoreThanTheTwo) {
  // A sprite's step: 400 + 400 = 800 pixels against a 22 x 21 box of 462, so they join. Diagonal
  // neighbours: 200 pixels against a box of 400, so they stay apart.
  const std::vector<Case> cases{
      {"a sprite's step", {{10, 10, 20, 20}, {12, 11, 20, 20}}, {{10, 10, 22, 21}}},
      {"the same area twice", {{5, 5, 8, 8}, {5, 5, 8, 8}}, {{5, 5, 8, 8}}},
      {"side by side", {{0, 0, 10, 4}, {10, 0, 6, 4}}, {{0, 0, 16, 4}}},
      {"far apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, {{0, 0, 10, 10}, {100, 100, 10, 10}}},
      {"diagonal neighbours",
       {{0, 0, 10, 10}, {10, 10, 10, 10}},
       {{0, 0, 10, 10}, {10, 10, 10, 10}}},
      {"a join that lets a third join",
       {{0, 0, 10, 10}, {20, 0, 10, 10}, {5, 0, 20, 10}},
       {{0, 0, 30, 10}}},
      {"empty areas dropped", {{3, 3, 0, 5}, {1, 1, 2, 2}}, {{1, 1, 2, 2}}},
  };
  // In the third case the outer pair alone would not join (a box of 300 against 200 pixels), but
  // the middle area joins the first into 25 x 10 (250 against 300), which then takes the last into
  // 30 x 10 (300 against 350).
  for (const Case& c : cases) {
    std::vector<SDL_Rect> areas = c.areas;
    platform::MergeAreas(areas);
    EXPECT_EQ(Numbers(areas), Numbers(c.merged)) << c.name;
  }
}

// Whatever the areas, every pixel in them is still covered, and no more pixels are to be
// copied than before.
TEST(MergeAreasTest, KeepsEveryPixelCoveredWithoutGrowing) {
  constexpr int kSide = 64;
  // A fixed seed draws the same rounds on every run, so a failing round can be replayed.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> place(0, kSide - 1);
  std::uniform_int_distribution<int> size(1, 16);
  for (int round = 0; round < 200; ++round) {
    std::vector<SDL_Rect> areas(1 + round % 12);
    for (SDL_Rect& area : areas) area = {place(random), place(random), size(random), size(random)};
    std::vector<SDL_Rect> merged = areas;
    platform::MergeAreas(merged);
    std::int64_t before = 0;
    std::int64_t after = 0;
    // Overlaps count once per area here, so a merged box may take in pixels that no area held, as
    // long as this sum does not grow.
    for (const SDL_Rect& a : areas) before += static_cast<std::int64_t>(a.w) * a.h;
    for (const SDL_Rect& a : merged) after += static_cast<std::int64_t>(a.w) * a.h;
    EXPECT_LE(after, before) << "round " << round;
    for (const SDL_Rect& a : areas) {
      for (int y = a.y; y < a.y + a.h; ++y) {
        for (int x = a.x; x < a.x + a.w; ++x) {
          const SDL_Point pixel{x, y};
          bool covered = false;
          for (const SDL_Rect& m : merged) covered = covered || SDL_PointInRect(&pixel, &m);
          ASSERT_TRUE(covered) << "round " << round << ": pixel " << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
