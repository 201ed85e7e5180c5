#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support_game.hpp"

namespace core_test {
namespace {

using core::Difficulty;

TEST(FrameStep, WritesScoreAndFrameRateThenPresents) {
  TestGame t(Difficulty::Medium);
  t.game.StartGame();
  t.Scatter();
  t.State().Score = 750;
  t.host.Rate = 57;
  t.host.Presents = 0;
  t.Frame();
  EXPECT_EQ(t.host.Texts,
            (std::vector<WrittenText>{{588, 403, "Score:  750", 10}, {1, 1, "FPS:  57", 8}}));
  EXPECT_EQ(t.host.Presents, 1);
}

TEST(FrameStep, DrawsNothingWhileTheSurfaceIsNotInitializedButStillPlays) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.host.Initialized = false;
  t.input.Right = true;
  t.host.Presents = 0;
  const double ghostX = t.Ghost().X;
  t.Frame();
  EXPECT_TRUE(t.host.Texts.empty());
  EXPECT_EQ(t.host.Presents, 0);
  EXPECT_EQ(t.host.Pixel(0, 0), 0u);
  EXPECT_EQ(t.host.Pixel(400, 300), 0u);
  EXPECT_EQ(t.Player().X, 14);
  EXPECT_LT(t.Ghost().X, ghostX);
}

TEST(FrameStep, EnergyFallsOnlyWhileInfected) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.Frames(20);
  EXPECT_EQ(t.host.EnergyBar, 300);
  EXPECT_EQ(t.gameOvers, 0);
  t.game.Infect(core::Culprit::Ghost);
  t.Frames(20);
  EXPECT_EQ(t.host.EnergyBar, 280);
  EXPECT_EQ(t.gameOvers, 0);
}

// The game ends in the frame whose drain empties the bar, after that frame is shown.
TEST(FrameStep, GameOverFollowsThePresentOfTheFrameThatEmptiesTheBar) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.game.Infect(core::Culprit::Gnarl2);
  t.host.EnergyBar = 3;
  t.Frames(2);
  EXPECT_EQ(t.gameOvers, 0);
  t.host.Presents = 0;
  EXPECT_TRUE(t.Frame().GameEnded);
  EXPECT_EQ(t.host.EnergyBar, 0);
  EXPECT_EQ(t.host.Presents, 1) << "the last frame is shown before the game ends";
}

TEST(FrameStep, A300FrameInfectionEndsTheGameInItsLastFrame) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.game.Infect(core::Culprit::Ghost);
  t.Frames(299);
  EXPECT_EQ(t.host.EnergyBar, 1);
  EXPECT_EQ(t.gameOvers, 0);
  t.Frame();
  EXPECT_EQ(t.gameOvers, 1);
}

std::uint64_t Fingerprint(const FakeHost& host) {
  std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
  for (int y = 0; y < kFieldHeight; ++y) {
    for (int x = 0; x < kFieldWidth; ++x) {
      hash = (hash ^ host.Pixel(x, y)) * 0x100000001b3u;
    }
  }
  return hash;
}

// A seeded game with a pickup on the field, played for a while with the player walking
// right and down, then drawn once more. Any change in what is drawn, its order or its
// offsets changes the fingerprint.
TEST(FrameStep, GoldenFrame) {
  TestGame t(Difficulty::Medium, 2024);
  t.game.PlaceFreeze();
  ASSERT_TRUE(t.game.StartGame());
  t.input.Right = true;
  t.Frames(25);
  t.input.Down = true;
  t.Frames(12);
  // Every actor in view, the pickups lying over creatures, so that order matters.
  t.Ghost().X = 300;
  t.Ghost().Y = 250;
  t.Food().X = 310;
  t.Food().Y = 262;
  t.Gnarl().X = 500;
  t.Gnarl().Y = 100;
  t.Pickup().X = 515;
  t.Pickup().Y = 110;
  t.Frame();
  ASSERT_FALSE(t.State().Infected);
  EXPECT_EQ(t.Player().X, 10 + 38 * 4);
  EXPECT_EQ(t.Player().Y, 10 + 13 * 4);
  EXPECT_EQ(Fingerprint(t.host), 3392464357124080875u);
}

}  // namespace
}  // namespace core_test
