#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/key_codes.hpp"
#include "core/rules.hpp"
#include "support_game.hpp"

namespace core_test {
namespace {

using core::Difficulty;

struct Positions {
  double ghostX, ghostY, gnarlX, gnarlY, gnarl2X, gnarl2Y;
  friend bool operator==(const Positions&, const Positions&) = default;
};

Positions CreaturesOf(TestGame& t) {
  return {t.Ghost().X, t.Ghost().Y, t.Gnarl().X, t.Gnarl().Y, t.Gnarl2().X, t.Gnarl2().Y};
}

TEST(PlaceFreeze, PlacesAPickupOnlyWhenNoneLiesOnTheField) {
  TestGame t;
  t.random.Queue = {2, 100, 200};
  EXPECT_EQ(t.game.PlaceFreeze(), 10002);
  EXPECT_EQ(t.random.Asked, (std::vector<int>{5, 688 - 20 - 10, 453 - kPickupHeight - 10}));
  EXPECT_TRUE(t.State().FreezeOnField);
  EXPECT_EQ(t.Pickup().X, 110);
  EXPECT_EQ(t.Pickup().Y, 210);

  t.random.Asked.clear();
  t.random.Queue = {4, 300, 300};
  EXPECT_EQ(t.game.PlaceFreeze(), 10004);
  EXPECT_EQ(t.random.Asked, (std::vector<int>{5}));
  EXPECT_EQ(t.Pickup().X, 110);
}

// Taken in frame k: the creatures still move in k, stand still in k+1 ... k+100 while
// their animation runs on, and move again from k+101.
TEST(Freeze, Timeline) {
  TestGame t(Difficulty::Medium);
  t.game.PlaceFreeze();
  t.game.StartGame();
  t.Scatter();
  t.Player().X = 200;
  t.Player().Y = 200;
  t.OnPlayer(t.Pickup());

  const Positions before = CreaturesOf(t);
  t.Frame();  // k
  EXPECT_TRUE(t.State().FreezeActive);
  EXPECT_FALSE(t.State().FreezeOnField);
  EXPECT_EQ(t.Pickup().X, -30);
  EXPECT_NE(CreaturesOf(t), before);

  const Positions frozen = CreaturesOf(t);
  for (int frame = 1; frame <= 100; ++frame) {
    t.Frame();
    ASSERT_EQ(CreaturesOf(t), frozen) << "k+" << frame;
    ASSERT_EQ(t.State().FreezeFrames, frame);
    ASSERT_EQ(t.State().GhostSpeed, 0);
  }
  EXPECT_TRUE(t.State().FreezeActive);
  EXPECT_NEAR(t.Ghost().FramePos, 0.1, 1e-9);  // 101 steps of 0.1 round a 2-frame cycle

  t.Frame();  // k+101
  EXPECT_FALSE(t.State().FreezeActive);
  EXPECT_EQ(t.State().FreezeFrames, 0);
  EXPECT_EQ(t.State().GhostSpeed, 4.1L);
  EXPECT_EQ(t.State().GnarlSpeed, 2.5L);  // the 3.0 already replaced by the gnarl's step
  EXPECT_EQ(t.State().Gnarl2Speed, 1.4L);
  EXPECT_NE(CreaturesOf(t), frozen);
}

// Frozen, the gnarls turn toward their targets while the ghost keeps its facing.
TEST(Freeze, FrozenGnarlsTurnAndTheGhostDoesNot) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.State().FreezeActive = true;
  t.Ghost().FrameBase = 0;
  t.Gnarl().FrameBase = 0;
  t.Gnarl2().FrameBase = 0;
  const Positions before = CreaturesOf(t);
  t.Frame();
  EXPECT_EQ(t.Ghost().FrameBase, 0);
  EXPECT_EQ(t.Gnarl().FrameBase, 6);   // up toward the player
  EXPECT_EQ(t.Gnarl2().FrameBase, 6);  // up toward the midpoint
  EXPECT_EQ(CreaturesOf(t), before);
}

// A pickup placed during a freeze turns the gnarl toward its guard point but does not set
// it moving: it chooses no speed while frozen.
TEST(Freeze, APickupPlacedDuringAFreezeDoesNotMoveTheGnarl) {
  TestGame t(Difficulty::Hard);
  t.game.StartGame();
  t.Scatter();
  t.State().FreezeActive = true;
  t.Frames(10);
  t.random.Queue = {0, 490, 390};  // the pickup to (500, 400)
  t.game.PlaceFreeze();
  const Positions before = CreaturesOf(t);
  t.Frame();
  EXPECT_EQ(t.State().GnarlSpeed, 0);
  EXPECT_EQ(CreaturesOf(t), before);
}

class AfterAFreeze : public testing::TestWithParam<Difficulty> {};

TEST_P(AfterAFreeze, TheGhostRunsAtFourPointOneUntilTheNextGame) {
  TestGame t(GetParam());
  t.game.StartGame();
  t.Scatter();
  t.State().FreezeActive = true;
  t.Frames(101);
  EXPECT_EQ(t.State().GhostSpeed, 4.1L);
  const double x = t.Ghost().X;
  const double y = t.Ghost().Y;
  t.Frames(1);
  EXPECT_NEAR(std::hypot(t.Ghost().X - x, t.Ghost().Y - y), 4.1, 0.01);
  EXPECT_EQ(t.State().GhostSpeed, 4.1L);
  t.game.StartGame();
  EXPECT_LT(t.State().GhostSpeed, 4.0L);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, AfterAFreeze,
                         testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard));

TEST(Freeze, AnotherPickupDuringAFreezeNeitherRestartsNorLengthensIt) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.State().FreezeActive = true;
  t.Frames(40);
  t.game.PlaceFreeze();
  t.OnPlayer(t.Pickup());
  t.Frame();
  EXPECT_EQ(t.State().FreezeFrames, 41);
  t.Frames(59);
  EXPECT_TRUE(t.State().FreezeActive);
  t.Frame();
  EXPECT_FALSE(t.State().FreezeActive);
}

TEST(Freeze, APickupTakenInTheHundredthFrameChangesNothing) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.State().FreezeActive = true;
  t.Frames(99);
  t.game.PlaceFreeze();
  t.OnPlayer(t.Pickup());
  t.Frame();
  ASSERT_EQ(t.State().FreezeFrames, 100);
  ASSERT_FALSE(t.State().FreezeOnField);
  t.Frame();
  EXPECT_FALSE(t.State().FreezeActive);
  EXPECT_EQ(t.State().FreezeFrames, 0);
  EXPECT_EQ(t.State().GhostSpeed, 4.1L);
}

// Left with Escape 30 frames into a freeze: the next game opens with the creatures
// frozen for the other 70.
TEST(Freeze, AFreezeInProgressCarriesIntoTheNextGame) {
  TestGame t(Difficulty::Hard);
  t.game.StartGame();
  t.Scatter();
  t.State().FreezeActive = true;
  t.Frames(30);
  ASSERT_TRUE(t.game.KeyPressed(common::keys::kVkEscape));
  t.State().Difficulty = Difficulty::Easy;
  t.game.StartGame();
  t.Scatter();
  const Positions start = CreaturesOf(t);
  t.Frames(70);
  EXPECT_EQ(CreaturesOf(t), start);
  t.Frame();
  EXPECT_FALSE(t.State().FreezeActive);
  EXPECT_EQ(t.State().GhostSpeed, 4.1L);
}

// The gnarl guards a pickup placed while the menu was shown from the first frame; in the
// frame the pickup is taken it already heads for the player, still at its guard speed;
// after the freeze it chases at its chase speed.
TEST(Freeze, TheGnarlGuardsThenChasesAtTheSpeedItHad) {
  TestGame t(Difficulty::Hard);
  t.random.Queue = {0, 490, 10};  // period, then the pickup at (500, 20)
  t.game.PlaceFreeze();
  t.game.StartGame();
  t.Scatter();
  t.Player().X = 300;
  t.Player().Y = 200;
  t.Gnarl().X = 450;
  t.Gnarl().Y = 110;  // the midpoint (400, 110) lies straight left
  t.Frame();
  EXPECT_EQ(t.State().GnarlSpeed, 1.7L);
  EXPECT_DOUBLE_EQ(t.Gnarl().X, 450 - 1.7);
  EXPECT_EQ(t.Gnarl().Y, 110);

  t.OnPlayer(t.Pickup());
  const double x = t.Gnarl().X;
  t.Frame();
  EXPECT_TRUE(t.State().FreezeActive);
  EXPECT_DOUBLE_EQ(t.Gnarl().X, x - 1.7);
  EXPECT_DOUBLE_EQ(t.Gnarl().Y, 110 + 1.7);  // toward the player now

  t.Frames(100);
  const double y = t.Gnarl().Y;
  t.Frame();
  EXPECT_EQ(t.State().GnarlSpeed, 3.0L);
  EXPECT_DOUBLE_EQ(t.Gnarl().Y, y + 3.0);
}

TEST(Freeze, AnInfectedPlayerCannotTakeAPickup) {
  TestGame t;
  t.game.PlaceFreeze();
  t.game.StartGame();
  t.Scatter();
  t.game.Infect(core::Culprit::Ghost);
  t.OnPlayer(t.Pickup());
  t.Frame();
  EXPECT_TRUE(t.State().FreezeOnField);
  EXPECT_FALSE(t.State().FreezeActive);
}

}  // namespace
}  // namespace core_test
