#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/key_codes.hpp"
#include "core/rules.hpp"
#include "support_game.hpp"

namespace core_test {
namespace {

using core::Culprit;
using core::Difficulty;

void PressSpace(TestGame& t, int times) {
  for (int i = 0; i < times; ++i) t.game.KeyPressed(common::keys::kVkSpace);
}

TEST(Infection, DrainsOneUnitAFrameAndKeepsTheCulpritOffTheField) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.OnPlayer(t.Ghost());
  t.Frame();
  ASSERT_EQ(t.State().Culprit, Culprit::Ghost);
  const double gnarlX = t.Gnarl().X;
  for (int frame = 1; frame <= 30; ++frame) {
    t.Frame();
    EXPECT_EQ(t.host.EnergyBar, 300 - frame);
    // Parked at (-100, -100), then one step of its own toward the player.
    EXPECT_NEAR(t.Ghost().X, -100, 3.5);
    EXPECT_NEAR(t.Ghost().Y, -100, 3.5);
  }
  EXPECT_LT(t.Gnarl().X, gnarlX);  // the others keep hunting
}

struct RespawnCase {
  Culprit culprit;
  double x;
  double y;
};

class Cure : public testing::TestWithParam<RespawnCase> {};

TEST_P(Cure, SendsTheCulpritToItsRespawnPointAndResetsThePlayer) {
  const RespawnCase& c = GetParam();
  TestGame t;
  t.game.StartGame();
  t.game.Infect(c.culprit);
  t.Player().FrameBase = 18;
  t.Player().FramePos = 3.7;
  t.Player().FrameCount = 4;
  t.Player().FrameSpeed = 0;
  t.Player().X = 123;
  PressSpace(t, 5);
  t.game.TryRecover();

  core::ImageSprite* culprit = t.game.CreatureFor(c.culprit);
  EXPECT_EQ(culprit->X, c.x);
  EXPECT_EQ(culprit->Y, c.y);
  EXPECT_FALSE(t.State().Infected);
  EXPECT_EQ(t.State().Culprit, Culprit::None);
  EXPECT_EQ(t.State().SpacePresses, 0);
  EXPECT_EQ(t.Player().Image, &t.images.Find("Pacman"));
  EXPECT_EQ(t.Player().Width, 28);
  EXPECT_EQ(t.Player().Height, kPlayerHeight);
  EXPECT_EQ(t.Player().FrameCount, 6);
  EXPECT_TRUE(t.Player().FrameLooped);
  EXPECT_EQ(t.Player().FrameSpeed, 0.05);
  EXPECT_EQ(t.Player().FrameBase, 0);
  EXPECT_EQ(t.Player().FramePos, 3.7);
  EXPECT_EQ(t.Player().X, 123);
}

INSTANTIATE_TEST_SUITE_P(Culprits, Cure,
                         testing::Values(RespawnCase{Culprit::Ghost, 688 + 5, 453 + 5},
                                         RespawnCase{Culprit::Gnarl, 688 - 35 - 5, -15},
                                         RespawnCase{Culprit::Gnarl2, -15, 453 + 5}));

struct PressCase {
  std::string rule;
  int pressesBefore;  // while healthy, before the infection
  int pressesDuring;  // all between the same two frames
  bool cured;
  friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.rule; }
};

class Recovery : public testing::TestWithParam<PressCase> {};

TEST_P(Recovery, CuresAtTheFrameThatSeesFivePresses) {
  const PressCase& c = GetParam();
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  PressSpace(t, c.pressesBefore);
  t.Frame();
  t.OnPlayer(t.Gnarl2());
  t.Frame();
  ASSERT_TRUE(t.State().Infected);
  PressSpace(t, c.pressesDuring);
  t.Frame();
  EXPECT_EQ(!t.State().Infected, c.cured);
  EXPECT_EQ(t.State().SpacePresses, c.cured ? 0 : c.pressesBefore + c.pressesDuring);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Recovery,
    testing::Values(PressCase{"FivePresses", 0, 5, true}, PressCase{"FourPresses", 0, 4, false},
                    PressCase{"HealthyPressesCountTowardTheNextCure", 3, 2, true},
                    PressCase{"FourToSixBetweenTwoFramesStillCures", 0, 6, true}),
    [](const auto& info) { return info.param.rule; });

// Five presses while healthy run the recovery anyway: the player's picture and walk
// cycle reset, facing down, and the count goes back to 0.
TEST(Recovery, RunsWhileHealthyToo) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.input.Left = true;
  t.Player().X = 100;
  t.Frame();
  ASSERT_EQ(t.Player().FrameBase, 18);
  t.input.Left = false;
  const double ghostX = t.Ghost().X;
  PressSpace(t, 5);
  t.Frame();
  EXPECT_EQ(t.Player().FrameBase, 0);
  EXPECT_EQ(t.State().SpacePresses, 0);
  EXPECT_NEAR(t.Ghost().X, ghostX, 3.5);  // no culprit: nothing moved away
}

// A game that ended while infected leaves its culprit named: two presses on top of three
// carried over run a recovery in the new game, which sends that creature off the field.
TEST(Recovery, ACarriedOverCulpritIsSentToItsRespawnPoint) {
  TestGame t;
  t.game.StartGame();
  t.game.Infect(Culprit::Ghost);
  PressSpace(t, 3);
  t.game.StartGame();
  t.Scatter();
  ASSERT_EQ(t.State().Culprit, Culprit::Ghost);
  ASSERT_EQ(t.State().SpacePresses, 3);
  PressSpace(t, 2);
  t.Frame();
  EXPECT_GT(t.Ghost().X, 688);
  EXPECT_GT(t.Ghost().Y, 453);
  EXPECT_EQ(t.State().Culprit, Culprit::None);
}

TEST(Recovery, TheSpaceCountOfAGameThatRanOutCarriesOver) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.OnPlayer(t.Ghost());
  t.Frame();
  PressSpace(t, 2);
  t.host.EnergyBar = 5;
  t.Frames(5);
  ASSERT_EQ(t.gameOvers, 1);
  t.game.StartGame();
  EXPECT_EQ(t.State().SpacePresses, 2);
  EXPECT_EQ(t.State().Culprit, Culprit::Ghost);
  EXPECT_FALSE(t.State().Infected);
}

// The drain comes before the cure in the frame step.
TEST(Recovery, ACureInTheFrameThatDrainsTheLastUnitDoesNotSaveTheGame) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.game.Infect(Culprit::Gnarl);
  t.host.EnergyBar = 1;
  PressSpace(t, 5);
  t.Frame();
  EXPECT_FALSE(t.State().Infected);
  EXPECT_EQ(t.host.EnergyBar, 0);
  EXPECT_EQ(t.gameOvers, 1);
}

// The cured player tests its contacts in the same frame: in the top-right corner it meets
// the gnarl at its respawn point and is infected again at once.
TEST(Recovery, TheCureFrameTestsContactsAgain) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.Player().X = 655;
  t.Player().Y = 2;
  t.OnPlayer(t.Gnarl());
  t.Frame();
  ASSERT_EQ(t.State().Culprit, Culprit::Gnarl);
  t.Frame();
  ASSERT_LT(t.Gnarl().X, 0);  // parked, then one step toward the player
  PressSpace(t, 5);
  t.Frame();
  EXPECT_TRUE(t.State().Infected);
  EXPECT_EQ(t.State().Culprit, Culprit::Gnarl);
  EXPECT_EQ(t.State().SpacePresses, 0);
  EXPECT_EQ(t.Player().Image, &t.images.Find("Explode"));
}

TEST(Infection, ThePlayerStillWalksAndIsDrawnFromTheInfectionPicture) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  t.game.Infect(Culprit::Gnarl2);
  t.input.Right = true;
  t.Frame();
  EXPECT_EQ(t.Player().X, 14);
  const SDL_Rect frame = t.images.Find("Explode").FrameRect(t.Player().ShownFrame());
  EXPECT_EQ(t.host.Pixel(14 + 10, 10 + 10),
            t.images.Find("Explode").GetPicture().Pixel(frame.x + 10, frame.y + 10));
}

}  // namespace
}  // namespace core_test
