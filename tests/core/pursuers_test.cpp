/*
 * Tests how the three creatures move. Bearing turns an offset into degrees, and StepToward moves a
 * sprite along each axis in turn toward a target, facing the way of the last axis it moved along.
 * The ghost steps along the bearing to the player. The gnarl heads for the player, or for the
 * midpoint between pickup and player, at speeds that depend on the difficulty. The gnarl2 heads
 * for the midpoint between food and player at a fixed 1.4. The last tests run whole frames to pin
 * the order: the player walks and the food jumps before the creatures steer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/steering.hpp"
#include "support_game.hpp"

namespace core_test {
namespace {

using core::Difficulty;

// Facing frame bases read from core, so the tests follow them. kUnset matches none of them, so a
// facing left at kUnset shows that no rule turned the sprite.
constexpr int kRight = core::kCreatureFacingRight;
constexpr int kLeft = core::kCreatureFacingLeft;
constexpr int kDown = core::kCreatureFacingDown;
constexpr int kUp = core::kCreatureFacingUp;
constexpr int kUnset = 99;

// ---- bearing ----

TEST(Bearing, AxesAndQuadrants) {
  // Each offset is added to (100, 50) and measured against that point. Y grows downward, so 90
  // degrees points down and 270 up. In the last case, atan2(-4, 3) is about -53.13 degrees,
  // wrapped to 306.87.
  const struct {
    long double dx, dy, degrees;
  } cases[] = {
      {5, 0, 0},
      {0, 5, 90},
      {-5, 0, 180},
      {0, -5, 270},
      {1, 1, 45},
      {-1, 1, 135},
      {-1, -1, 225},
      {1, -1, 315},
      {std::sqrt(3.0L), 1, 30},
      {-1, std::sqrt(3.0L), 120},
      {3, -4, 306.86989764584402L},
  };
  for (const auto& c : cases) {
    const auto bearing = core::Bearing({100 + c.dx, 50 + c.dy}, {100, 50});
    ASSERT_TRUE(bearing.has_value()) << c.dx << ", " << c.dy;
    EXPECT_NEAR(static_cast<double>(*bearing), static_cast<double>(c.degrees), 1e-9)
        << c.dx << ", " << c.dy;
    // Every bearing lies in [0, 360): negative angles are wrapped by one turn.
    EXPECT_GE(*bearing, 0);
    EXPECT_LT(*bearing, 360);
  }
}

TEST(Bearing, CoincidingPointsHaveNone) {
  // Equal points give no bearing at all, rather than an angle from a zero vector.
  EXPECT_FALSE(core::Bearing({10.5L, 7}, {10.5L, 7}).has_value());
}

// ---- ghost ----

struct GhostCase {
  std::string rule;
  long double speed;
  double offsetX;  // ghost minus player
  double offsetY;
  // facing is the ghost's facing before the step; expectedFacing is the facing after it.
  int facing;
  int expectedFacing;
  friend void PrintTo(const GhostCase& c, std::ostream* os) { *os << c.rule; }
};

class GhostFacing : public testing::TestWithParam<GhostCase> {};

TEST_P(GhostFacing, FollowsTheRulesInOrder) {
  const GhostCase& c = GetParam();
  TestGame t;
  t.State().GhostSpeed = c.speed;
  t.Player().X = 300;
  t.Player().Y = 200;
  t.Ghost().X = 300 + c.offsetX;
  t.Ghost().Y = 200 + c.offsetY;
  t.Ghost().FrameBase = c.facing;
  // Step moves the ghost toward the player at State().GhostSpeed. The cases check only the facing
  // left afterwards.
  t.Ghost().Step(2);
  EXPECT_EQ(t.Ghost().FrameBase, c.expectedFacing);
}

// On Easy a bearing about 15 degrees off level is too steep for the sideways rules, which
// weigh with 4.1, and too flat for the vertical ones, which weigh with 3.5: the facing
// stays.
INSTANTIATE_TEST_SUITE_P(
    Rules, GhostFacing,
    testing::Values(GhostCase{"DirectlyRightTurnsLeft", 3.5L, 100, 0, kRight, kLeft},
                    GhostCase{"DirectlyLeftTurnsRight", 3.5L, -100, 0, kLeft, kRight},
                    GhostCase{"DirectlyAboveTurnsDown", 3.5L, 0, -100, kRight, kDown},
                    GhostCase{"DirectlyBelowTurnsUp", 3.5L, 0, 100, kRight, kUp},
                    GhostCase{"ThirtyRightOneAboveOnHardTurnsLeft", 3.9L, 30, -1, kDown, kLeft},
                    GhostCase{"SidewaysRulesWeighWithTheFixedFactor", 3.5L, 40, -11, kUp, kUp},
                    GhostCase{"AtFourPointOneTheSameBearingTurnsDown", 4.1L, 40, -11, kUp, kDown},
                    GhostCase{"FrozenKeepsItsFacing", 0, 100, 0, kUp, kUp}),
    [](const auto& info) { return info.param.rule; });

TEST(Ghost, RecomputesTheBearingBeforeEachAxisMove) {
  TestGame t;
  t.State().GhostSpeed = 3.9L;
  t.Player().X = 300;
  t.Player().Y = 200;
  t.Ghost().X = 330;
  t.Ghost().Y = 199;
  t.Ghost().Step(2);
  // First along the bearing from (330, 199), then along the one from the new X.
  const long double first = std::atan2(1.0L, -30.0L);
  const double x = 330 + std::cos(first) * 3.9L;
  const long double second = std::atan2(1.0L, 300.0L - x);
  EXPECT_NEAR(t.Ghost().X, x, 1e-9);
  EXPECT_NEAR(t.Ghost().Y, 199 + static_cast<double>(std::sin(second) * 3.9L), 1e-9);
  // The two bearings differ, so a step that used one bearing for both axes would end at another Y.
  EXPECT_NE(std::sin(first), std::sin(second));
}

// The player lies straight left, so X falls by exactly the speed, 400 - 3.7, and Y stays.
TEST(Ghost, DirectlyRightMovesLeftByItsSpeed) {
  TestGame t;
  t.State().GhostSpeed = 3.7L;
  t.Player().X = 300;
  t.Player().Y = 200;
  t.Ghost().X = 400;
  t.Ghost().Y = 200;
  t.Ghost().Step(2);
  EXPECT_DOUBLE_EQ(t.Ghost().X, 400 - 3.7);
  EXPECT_EQ(t.Ghost().Y, 200);
}

// Coinciding corners have no bearing: the ghost leaves that part of its step out.
TEST(Ghost, StaysPutWhereItsCornerMeetsThePlayers) {
  const struct {
    double startX;
    double endX;
  } cases[] = {{300, 300}, {303.5, 300}};
  for (const auto& c : cases) {
    TestGame t;
    t.State().GhostSpeed = 3.5L;
    t.Player().X = 300;
    t.Player().Y = 200;
    t.Ghost().X = c.startX;
    t.Ghost().Y = 200;
    t.Ghost().FrameBase = kUp;
    t.Ghost().Step(2);
    EXPECT_EQ(t.Ghost().X, c.endX);
    EXPECT_EQ(t.Ghost().Y, 200);
    EXPECT_TRUE(std::isfinite(t.Ghost().X) && std::isfinite(t.Ghost().Y));
    // The facing set before the step is kept as well.
    EXPECT_EQ(t.Ghost().FrameBase, kUp);
  }
}

// ---- gnarl ----

struct GnarlCase {
  Difficulty difficulty;
  long double chase;
  long double guard;
};

class Gnarl : public testing::TestWithParam<GnarlCase> {};

// With the player at (100, 100) and the gnarl at (300, 50), the gnarl picks its chase speed
// because no pickup lies on the field. It steps left and then down by that speed, and faces down
// because the vertical move comes last.
TEST_P(Gnarl, ChasesThePlayerWhileNoPickupLiesOnTheField) {
  TestGame t(GetParam().difficulty);
  t.Player().X = 100;
  t.Player().Y = 100;
  t.Gnarl().X = 300;
  t.Gnarl().Y = 50;
  t.Gnarl().Step(2);
  EXPECT_EQ(t.State().GnarlSpeed, GetParam().chase);
  EXPECT_DOUBLE_EQ(t.Gnarl().X, static_cast<double>(300 - GetParam().chase));
  EXPECT_DOUBLE_EQ(t.Gnarl().Y, static_cast<double>(50 + GetParam().chase));
  EXPECT_EQ(t.Gnarl().FrameBase, kDown);
}

TEST_P(Gnarl, GuardsHalfwayBetweenPickupAndPlayerAtItsGuardSpeed) {
  TestGame t(GetParam().difficulty);
  t.Player().X = 100;
  t.Player().Y = 100;
  t.Pickup().X = 500;
  t.Pickup().Y = 300;  // midpoint (300, 200)
  t.Gnarl().X = 310;
  t.Gnarl().Y = 190;
  // From (310, 190) the midpoint lies down and to the left, so the gnarl steps left and down by
  // its guard speed.
  t.Gnarl().Step(2);
  EXPECT_EQ(t.State().GnarlSpeed, GetParam().guard);
  EXPECT_DOUBLE_EQ(t.Gnarl().X, static_cast<double>(310 - GetParam().guard));
  EXPECT_DOUBLE_EQ(t.Gnarl().Y, static_cast<double>(190 + GetParam().guard));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Gnarl,
                         testing::Values(GnarlCase{Difficulty::Easy, 2.0L, 1.0L},
                                         GnarlCase{Difficulty::Medium, 2.5L, 1.2L},
                                         GnarlCase{Difficulty::Hard, 3.0L, 1.7L}));

// Frozen, the gnarl chooses no speed. The 1.7 put in State is used, though the pickup at -30 lies
// off the field and Hard's chase speed is 3.0.
TEST(Gnarl, DuringAFreezeStepsWithTheSpeedAlreadyThere) {
  TestGame t(Difficulty::Hard);
  t.State().FreezeActive = true;
  t.State().GnarlSpeed = 1.7L;
  t.Pickup().X = -30;
  t.Player().X = 100;
  t.Player().Y = 100;
  t.Gnarl().X = 300;
  t.Gnarl().Y = 100;
  t.Gnarl().Step(2);
  EXPECT_EQ(t.State().GnarlSpeed, 1.7L);
  EXPECT_DOUBLE_EQ(t.Gnarl().X, 300 - 1.7);
}

// ---- axis steps ----

struct AxisCase {
  std::string rule;
  double x;
  double y;
  double expectedX;
  double expectedY;
  int expectedFacing;
  friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.rule; }
};

class AxisSteps : public testing::TestWithParam<AxisCase> {};

// The target is (200, 100), the speed 1.4.
TEST_P(AxisSteps, TestInOrderEachReadingThePositionLeftBefore) {
  const AxisCase& c = GetParam();
  TestGame t;
  t.Gnarl2().X = c.x;
  t.Gnarl2().Y = c.y;
  t.Gnarl2().FrameBase = kUnset;
  core::StepToward(t.Gnarl2(), {200, 100}, 1.4L);
  EXPECT_DOUBLE_EQ(t.Gnarl2().X, c.expectedX);
  EXPECT_DOUBLE_EQ(t.Gnarl2().Y, c.expectedY);
  EXPECT_EQ(t.Gnarl2().FrameBase, c.expectedFacing);
}

// X is tested first, right then left, then Y, all with strict comparisons. A sprite just left of
// the target therefore steps right past it and back, 199.5 to 200.9 to 199.5, and ends facing
// left. A coordinate equal to the target's takes no step and sets no facing.
INSTANTIATE_TEST_SUITE_P(
    Rules, AxisSteps,
    testing::Values(AxisCase{"FarLeftStepsRight", 150, 100, 151.4, 100, kRight},
                    AxisCase{"JustBelowStepsPastAndBack", 199.5, 100, 199.5, 100, kLeft},
                    AxisCase{"JustAboveStepsOnceBelow", 200.5, 100, 199.1, 100, kLeft},
                    AxisCase{"OnTargetStaysAndKeepsItsFacing", 200, 100, 200, 100, kUnset},
                    AxisCase{"VerticalMoveDecidesTheFacing", 150, 50, 151.4, 51.4, kDown},
                    AxisCase{"UpAfterLeft", 250, 150, 248.6, 148.6, kUp}),
    [](const auto& info) { return info.param.rule; });

// Speed 0 still turns the sprite. Both tests pass from (150, 50), so it faces right and then down
// without moving.
TEST(AxisSteps, FrozenStillTurnTowardTheTarget) {
  TestGame t;
  t.Gnarl2().X = 150;
  t.Gnarl2().Y = 50;
  core::StepToward(t.Gnarl2(), {200, 100}, 0);
  EXPECT_EQ(t.Gnarl2().X, 150);
  EXPECT_EQ(t.Gnarl2().Y, 50);
  EXPECT_EQ(t.Gnarl2().FrameBase, kDown);
}

// ---- gnarl2 and the order of steps in a frame ----

// The food eaten in this frame has jumped before the gnarl2 steers: it heads for the
// midpoint between the food's new place and the player.
TEST(Gnarl2, GuardsTheFoodsNewPlaceInTheFrameItIsEaten) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.Player().X = 300;
  t.Player().Y = 200;
  t.OnPlayer(t.Food());
  t.random.Queue = {600, 190};  // food to (610, 200)
  t.Gnarl2().X = 400;           // between the old midpoint (300) and the new one (455)
  t.Gnarl2().Y = 200;
  t.Frame();
  EXPECT_EQ(t.Food().X, 610);
  // Stepping toward the new midpoint (455, 200) moves the gnarl2 right to 401.4; the old midpoint
  // at 300 would have moved it left.
  EXPECT_DOUBLE_EQ(t.Gnarl2().X, 401.4);
  EXPECT_EQ(t.Gnarl2().FrameBase, kRight);
}

TEST(Gnarl2, SpeedDoesNotDependOnTheDifficulty) {
  for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
    TestGame t(difficulty);
    t.game.StartGame();
    t.Scatter();
    t.Food().X = 100;
    t.Food().Y = 10;  // midpoint (55, 10)
    t.Gnarl2().X = 300;
    t.Gnarl2().Y = 10;
    t.Frame();
    // At every difficulty the gnarl2 steps 1.4 left toward (55, 10).
    EXPECT_DOUBLE_EQ(t.Gnarl2().X, 300 - 1.4);
  }
}

// The ghost reads the player's position as steered in this frame.
TEST(Ghost, ChasesThePlayerWhereItWalkedThisFrame) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.Player().X = 300;
  t.Player().Y = 200;
  t.Ghost().X = 304;
  t.Ghost().Y = 300;
  t.input.Right = true;  // the player to 304: straight above the ghost
  t.Frame();
  // The player is now directly above the ghost and draws it straight up by 3.5 with X unchanged.
  // Chasing the old X of 300 would have moved it left as well.
  EXPECT_EQ(t.Ghost().X, 304);
  EXPECT_DOUBLE_EQ(t.Ghost().Y, 300 - 3.5);
}

}  // namespace
}  // namespace core_test
