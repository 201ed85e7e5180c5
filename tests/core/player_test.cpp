/*
 * Tests the player's own part of a frame: keyboard steering with its edge margins and facings,
 * eating food for the difficulty's points, and the contacts taken in one frame. The steering cases
 * call SteerPlayer directly with one flag for each arrow. The other tests run whole frames through
 * TestGame after StartGame and Scatter, and use OnPlayer to put sprites on the player so that they
 * touch. The infection tests check what infection blocks and what it keeps: later contacts use the
 * infection picture, nothing is taken while infected, and the facing and walk cycle carry on.
 */
#include <gtest/gtest.h>

#include <string>

#include "support_game.hpp"

namespace core_test {
namespace {

using core::Culprit;
using core::Difficulty;

constexpr int kUnturned = 99;  // a facing no rule sets, to see whether one fired

// One steering case: the start position, the arrows held, and the position and facing expected
// after one call. PrintTo names the case by its rule.
struct SteerCase {
  std::string rule;
  double x;
  double y;
  core::Directions keys;
  double expectedX;
  double expectedY;
  int expectedFacing;
  friend void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.rule; }
};

class Steering : public testing::TestWithParam<SteerCase> {};

// FrameBase starts at kUnturned and FrameCount at 3, so each result shows whether any rule fired.
// A rule that moves the player also sets its facing and a six-frame walk cycle. The cases pin the
// order left, right, down, up, each rule reading the position the one before it left.
TEST_P(Steering, AppliesTheFourRulesInOrder) {
  const SteerCase& c = GetParam();
  TestGame t;
  t.Player().X = c.x;
  t.Player().Y = c.y;
  t.Player().FrameBase = kUnturned;
  t.Player().FrameCount = 3;
  t.game.SteerPlayer(c.keys.Up, c.keys.Down, c.keys.Left, c.keys.Right);
  EXPECT_EQ(t.Player().X, c.expectedX);
  EXPECT_EQ(t.Player().Y, c.expectedY);
  EXPECT_EQ(t.Player().FrameBase, c.expectedFacing);
  EXPECT_EQ(t.Player().FrameCount, c.expectedFacing == kUnturned ? 3 : 6);
}

// The fixture player is 28 x 30: it moves right while X < 688 - 28 - 5 = 655 and down
// while Y < 453 - 30 - 5 = 418.
INSTANTIATE_TEST_SUITE_P(
    Rules, Steering,
    testing::Values(
        SteerCase{"LeftAtSixMovesToTwo", 6, 100, {.Left = true}, 2, 100, 18},
        SteerCase{"LeftAtTwoDoesNothing", 2, 100, {.Left = true}, 2, 100, kUnturned},
        SteerCase{"RightBelowTheMarginMoves", 654, 100, {.Right = true}, 658, 100, 12},
        SteerCase{"RightAtTheMarginDoesNothing", 655, 100, {.Right = true}, 655, 100, kUnturned},
        SteerCase{"DownBelowTheMarginMoves", 100, 414, {.Down = true}, 100, 418, 0},
        SteerCase{"DownAtTheMarginDoesNothing", 100, 418, {.Down = true}, 100, 418, kUnturned},
        SteerCase{"UpAtTwoDoesNothing", 100, 2, {.Up = true}, 100, 2, kUnturned},
        SteerCase{"UpMoves", 100, 6.5, {.Up = true}, 100, 2.5, 6},
        SteerCase{"LeftAndRightStepOutAndBackFacingRight",
                  100,
                  100,
                  {.Left = true, .Right = true},
                  100,
                  100,
                  12},
        SteerCase{
            "AllFourAwayFromTheEdgesEndFacingUp", 100, 100, {true, true, true, true}, 100, 100, 6},
        SteerCase{"AllFourAtTheLeftEdgeMoveRight", 2, 100, {true, true, true, true}, 6, 100, 6},
        SteerCase{
            "AVerticalMoveDecidesTheFacing", 100, 100, {.Down = true, .Right = true}, 104, 104, 0}),
    [](const auto& info) { return info.param.rule; });

TEST(Steering, TheBottomStopIsTheFirstStepNotBelowTheMargin) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.Food().Y = 10;  // out of the player's way down the left edge
  t.Gnarl2().X = 600;
  t.input.Down = true;
  // (418 - 10) / 4 = 102 frames reach the stop; the other 18 show that holding down leaves the
  // player at 418.
  t.Frames(120);
  EXPECT_EQ(t.Player().Y, 418);  // 10 + 4k: 414 < 418 moves once more, 418 stops
  // No sideways drift: only the down rule fired.
  EXPECT_EQ(t.Player().X, 10);
}

// The points one piece of food scores at each difficulty.
struct FoodCase {
  Difficulty difficulty;
  int points;
};

class Food : public testing::TestWithParam<FoodCase> {};

TEST_P(Food, ScoresTheDifficultysPointsAndJumpsToARandomPlace) {
  TestGame t(GetParam().difficulty);
  t.game.StartGame();
  t.Scatter();
  t.OnPlayer(t.Food());
  // Each queued value lands 10 further on the field, so 200 and 300 put the food at (210, 310).
  // Asked records the two ranges requested: 688 - 20 - 10 and 453 - kPickupHeight - 10.
  t.random.Queue = {200, 300};
  t.random.Asked.clear();
  t.Frame();
  EXPECT_EQ(t.State().Score, GetParam().points);
  EXPECT_EQ(t.random.Asked, (std::vector<int>{688 - 20 - 10, 453 - kPickupHeight - 10}));
  EXPECT_EQ(t.Food().X, 210);
  EXPECT_EQ(t.Food().Y, 310);
  // The score line is the first text drawn, with two spaces after the colon.
  EXPECT_EQ(t.host.Texts.front().text, "Score:  " + std::to_string(GetParam().points));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Food,
                         testing::Values(FoodCase{Difficulty::Easy, 100},
                                         FoodCase{Difficulty::Medium, 250},
                                         FoodCase{Difficulty::Hard, 500}));

TEST(Food, LandingOnThePlayerIsEatenAgainNextFrame) {
  TestGame t(Difficulty::Medium);
  t.game.StartGame();
  t.Scatter();
  t.OnPlayer(t.Food());
  t.random.Queue = {0, 0};  // back to (10, 10), the player's place
  // Eaten in the first frame, the food lands back on the player and is eaten again in the second:
  // 2 x 250 = 500 on Medium.
  t.Frames(2);
  EXPECT_EQ(t.State().Score, 500);
}

TEST(Contacts, EverythingOnThePlayerInOneFrameTakesEffectInCreationOrder) {
  TestGame t(Difficulty::Hard);
  t.game.StartGame();
  t.Player().X = 300;
  t.Player().Y = 200;
  for (core::ImageSprite* sprite :
       {static_cast<core::ImageSprite*>(&t.Food()), static_cast<core::ImageSprite*>(&t.Pickup()),
        static_cast<core::ImageSprite*>(&t.Ghost()), static_cast<core::ImageSprite*>(&t.Gnarl()),
        static_cast<core::ImageSprite*>(&t.Gnarl2())}) {
    t.OnPlayer(*sprite);
  }
  // No pickup was placed, so the flag is raised by hand; the pickup under the player then counts
  // as one that can be taken.
  t.State().FreezeOnField = true;
  t.Frame();
  // Food and pickup come before the creatures, so both are taken before the infection that would
  // block them.
  EXPECT_EQ(t.State().Score, 500);
  EXPECT_TRUE(t.State().FreezeActive);
  EXPECT_FALSE(t.State().FreezeOnField);
  EXPECT_EQ(t.Pickup().X, -30);
  EXPECT_TRUE(t.State().Infected);
  EXPECT_EQ(t.State().Culprit, Culprit::Gnarl2);  // the last creature visited
  EXPECT_EQ(t.Player().Image, &t.images.Find("Explode"));
}

// Once the ghost has infected the player, the gnarl2 is tested against the infection
// picture, whose opaque part is smaller here: it no longer touches.
TEST(Contacts, VisitsAfterAnInfectionUseTheInfectionPicture) {
  TestGame t;
  t.images.Find("Explode").SetPicture(
      FramesPicture(28, kPlayerHeight, 24, assets::kRed, 100, /*border=*/10));
  t.game.StartGame();
  t.Scatter();
  t.Player().X = 300;
  t.Player().Y = 200;
  t.OnPlayer(t.Ghost());
  // Only the healthy picture's leftmost opaque columns reach the gnarl2's opaque part.
  t.Gnarl2().X = 300 - 35 + kBorder + 7;
  t.Gnarl2().Y = 200;
  t.Frame();
  // Against the healthy picture the gnarl2 would have touched and, as the last creature visited,
  // become the culprit.
  EXPECT_EQ(t.State().Culprit, Culprit::Ghost);
}

TEST(Contacts, InfectionKeepsTheFacingAndTheWalkCycle) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.Player().FrameBase = 12;
  t.Player().FramePos = 2.5;
  t.OnPlayer(t.Gnarl());
  t.Frame();
  ASSERT_TRUE(t.State().Infected);
  EXPECT_EQ(t.Player().Image, &t.images.Find("Explode"));
  EXPECT_EQ(t.Player().FrameBase, 12);
  // The walk cycle still advances by 0.1 in the infection frame, from 2.5 to 2.6.
  EXPECT_DOUBLE_EQ(t.Player().FramePos, 2.6);
  EXPECT_EQ(t.Player().Width, 28);
}

TEST(Contacts, WhileInfectedNothingIsTouched) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.game.Infect(Culprit::Ghost);
  t.Player().X = 300;
  t.Player().Y = 200;
  t.OnPlayer(t.Food());
  t.OnPlayer(t.Pickup());
  t.OnPlayer(t.Gnarl2());
  t.State().FreezeOnField = true;
  t.Frame();
  EXPECT_EQ(t.State().Score, 0);
  // Food under the player is neither scored nor moved, and the pickup stays on the field untaken.
  EXPECT_EQ(t.Food().X, 300);
  EXPECT_TRUE(t.State().FreezeOnField);
  EXPECT_FALSE(t.State().FreezeActive);
  EXPECT_EQ(t.State().Culprit, Culprit::Ghost);
}

}  // namespace
}  // namespace core_test
