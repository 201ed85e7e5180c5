/*
 * Tests Game::StartGame and the calls around it, using a TestGame with a scripted random source.
 * It checks where each actor is placed, which speeds each difficulty sets, and the table each
 * actor is created with. It also checks which state a new game resets and which it carries over
 * from the last game, and what happens with no actors or no difficulty. Further tests cover
 * KeyPressed's handling of Escape and Space, that placement periods draw from the game's random
 * source, and that SeededRandom repeats per seed and spreads its values evenly.
 */
#include <gtest/gtest.h>

#include "common/key_codes.hpp"
#include "core/rules.hpp"
#include "support_game.hpp"

namespace core_test {
namespace {

using core::Culprit;
using core::Difficulty;

struct StartCase {
  Difficulty difficulty;
  // Compared exactly with the state's speed, so the case values are long double literals.
  long double ghostSpeed;
  friend void PrintTo(const StartCase& c, std::ostream* os) {
    *os << static_cast<int>(c.difficulty);
  }
};

class StartGame : public testing::TestWithParam<StartCase> {};

TEST_P(StartGame, PlacesEveryActorAndSetsTheDifficultysSpeeds) {
  TestGame t(GetParam().difficulty);
  // Answers the next random calls in order: 123 for the food's X, then 45 for its Y.
  t.random.Queue = {123, 45};
  ASSERT_TRUE(t.game.StartGame());

  EXPECT_EQ(t.State().GhostSpeed, GetParam().ghostSpeed);
  EXPECT_EQ(t.State().GnarlSpeed, 3.0L);
  EXPECT_EQ(t.State().Gnarl2Speed, 1.4L);
  EXPECT_EQ(t.State().Score, 0);
  EXPECT_FALSE(t.State().Infected);
  EXPECT_EQ(t.host.EnergyBar, 300);

  EXPECT_EQ(t.Player().Image, &t.images.Find("Pacman"));
  EXPECT_EQ(t.Player().X, 10);
  EXPECT_EQ(t.Player().Y, 10);
  // random(W - food Width - 10), then random(H - food Height - 10)
  EXPECT_EQ(t.random.Asked, (std::vector<int>{688 - 20 - 10, 453 - kPickupHeight - 10}));
  EXPECT_EQ(t.Food().X, 10 + 123);
  EXPECT_EQ(t.Food().Y, 10 + 45);
  // The creatures start 5 pixels from the corners: 688 − 35 − 5 = 648.
  EXPECT_EQ(t.Ghost().X, 688 - 35 - 5);
  EXPECT_EQ(t.Ghost().Y, 453 - kCreatureHeight - 5);
  EXPECT_EQ(t.Gnarl().X, 688 - 35 - 5);
  EXPECT_EQ(t.Gnarl().Y, 5);
  EXPECT_EQ(t.Gnarl2().X, 5);
  EXPECT_EQ(t.Gnarl2().Y, 453 - kCreatureHeight - 5);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, StartGame,
                         testing::Values(StartCase{Difficulty::Easy, 3.5L},
                                         StartCase{Difficulty::Medium, 3.7L},
                                         StartCase{Difficulty::Hard, 3.9L}));

TEST(StartGame, CreatesTheActorsWithTheirTable) {
  TestGame t;
  const struct {
    const core::ImageSprite& sprite;
    const char* item;
    int width;
    int height;
    int frameCount;
    bool looped;
    double frameSpeed;
  } table[] = {
      {t.Player(), "Pacman", 28, kPlayerHeight, 6, true, 0.05},
      {t.Food(), "Food", 20, kPickupHeight, 0, false, 0},
      {t.Pickup(), "Freeze", 20, kPickupHeight, 0, false, 0},
      {t.Ghost(), "Ghost", 35, kCreatureHeight, 2, true, 0.05},
      {t.Gnarl(), "Ghost", 35, kCreatureHeight, 2, true, 0.05},
      {t.Gnarl2(), "Ghost", 35, kCreatureHeight, 2, true, 0.05},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.item);
    EXPECT_EQ(row.sprite.Image, &t.images.Find(row.item));
    EXPECT_EQ(row.sprite.Width, row.width);
    EXPECT_EQ(row.sprite.Height, row.height);
    EXPECT_EQ(row.sprite.FrameCount, row.frameCount);
    EXPECT_EQ(row.sprite.FrameLooped, row.looped);
    EXPECT_EQ(row.sprite.FrameSpeed, row.frameSpeed);
    EXPECT_EQ(row.sprite.FrameBase, 0);
    EXPECT_EQ(row.sprite.FramePos, 0);
    EXPECT_FALSE(row.sprite.PixelExact);
  }
  // The pickup waits off the field at (−30, −30) until it is placed.
  EXPECT_EQ(t.Pickup().X, -30);
  EXPECT_EQ(t.Pickup().Y, -30);
}

// What the last game left: an infection by the gnarl, two Space presses, a freeze in
// progress, a pickup on the field, turned and animated actors.
TEST(StartGame, ResetsOnlyWhatItListsAndCarriesTheRestOver) {
  TestGame t(Difficulty::Hard);
  t.game.StartGame();
  t.game.Infect(Culprit::Gnarl);
  t.State().Score = 1500;
  t.State().SpacePresses = 2;
  t.State().FreezeOnField = true;
  t.State().FreezeActive = true;
  t.State().FreezeFrames = 40;
  t.State().GhostSpeed = 0;
  t.host.EnergyBar = 17;
  t.Pickup().X = 50;
  t.Pickup().Y = 60;
  for (core::ImageSprite* sprite : {static_cast<core::ImageSprite*>(&t.Player()),
                                    static_cast<core::ImageSprite*>(&t.Ghost())}) {
    sprite->FrameBase = 6;
    sprite->FramePos = 1.3;
  }
  t.Player().FrameCount = 5;

  // Switching to Easy shows the ghost speed being reset from 0 to Easy's 3.5.
  t.State().Difficulty = Difficulty::Easy;
  ASSERT_TRUE(t.game.StartGame());

  EXPECT_EQ(t.State().Score, 0);
  EXPECT_EQ(t.host.EnergyBar, 300);
  EXPECT_FALSE(t.State().Infected);
  EXPECT_EQ(t.State().GhostSpeed, 3.5L);
  EXPECT_EQ(t.Player().Image, &t.images.Find("Pacman"));

  // Culprit, Space presses, the freeze, the pickup's spot and the animation fields all carry over
  // untouched.
  EXPECT_EQ(t.State().Culprit, Culprit::Gnarl);
  EXPECT_EQ(t.State().SpacePresses, 2);
  EXPECT_TRUE(t.State().FreezeOnField);
  EXPECT_TRUE(t.State().FreezeActive);
  EXPECT_EQ(t.State().FreezeFrames, 40);
  EXPECT_EQ(t.Pickup().X, 50);
  EXPECT_EQ(t.Pickup().Y, 60);
  EXPECT_EQ(t.Player().FrameBase, 6);
  EXPECT_EQ(t.Player().FramePos, 1.3);
  EXPECT_EQ(t.Player().FrameCount, 5);
  EXPECT_EQ(t.Ghost().FrameBase, 6);
  EXPECT_EQ(t.Ghost().FramePos, 1.3);
}

// The play window's create handler stops at a picture that fails to load: no actors.
TEST(StartGame, WithoutActorsNothingStartsAndNothingBreaks) {
  assets::ImageSet images = assets::MakeGameImageSet();
  FakeHost host;
  ScriptedRandom random(1);
  core::Game game(images, host, random);
  game.State().Difficulty = Difficulty::Medium;

  EXPECT_FALSE(game.HasActors());
  EXPECT_FALSE(game.StartGame());
  // No actors: the frame step reports no game end and nothing is presented.
  EXPECT_FALSE(game.FrameStep({.Right = true}).GameEnded);
  EXPECT_EQ(host.Presents, 0);
  EXPECT_FALSE(game.KeyPressed(common::keys::kVkSpace));
  const int period = game.PlaceFreeze();
  // The period is still drawn, 10000 plus a value below 5, but no pickup is put on the field.
  EXPECT_GE(period, 10000);
  EXPECT_LE(period, 10004);
  EXPECT_FALSE(game.State().FreezeOnField);
}

TEST(StartGame, WithoutADifficultyNothingStarts) {
  TestGame t(Difficulty::None);
  EXPECT_FALSE(t.game.StartGame());
  // StartGame refuses before touching anything, so the energy and the player's X keep their
  // initial 0.
  EXPECT_EQ(t.host.EnergyBar, 0);
  EXPECT_EQ(t.Player().X, 0);
}

TEST(CreateActors, RunsOnce) {
  TestGame t;
  core::TPacman* player = t.game.Player();
  // A second call keeps the same player object.
  t.game.CreateActors();
  EXPECT_EQ(t.game.Player(), player);
  // Every actor but the parked pickup on one spot: four contacts, not eight.
  EXPECT_EQ(t.game.World().TestContacts(t.Player()), 4);
}

TEST(KeyPressed, EscapeEndsTheGameAndSpaceCounts) {
  TestGame t;
  t.game.StartGame();
  const struct {
    int key;
    bool ends;
    int presses;
  } keys[] = {{'A', false, 0}, {32, false, 1}, {27, true, 1}, {32, false, 2}, {13, false, 2}};
  for (const auto& k : keys) {
    EXPECT_EQ(t.game.KeyPressed(k.key), k.ends) << k.key;
    EXPECT_EQ(t.State().SpacePresses, k.presses) << k.key;
  }
}

TEST(Random, PlacementPeriodsComeFromTheGamesSource) {
  TestGame t;
  t.random.Queue = {3, 4};
  // 1000 + 3 from the queue, then 10000 + 4. Both draws ask random(5).
  EXPECT_EQ(t.game.FirstPlacementPeriod(), 1003);
  EXPECT_EQ(t.game.PlaceFreeze(), 10004);
  EXPECT_EQ(t.random.Asked.front(), 5);
  EXPECT_EQ(t.random.Asked[1], 5);
}

TEST(Random, SeededSourceIsUniformAndReplays) {
  core::SeededRandom first(42);
  core::SeededRandom second(42);
  std::vector<int> counts(5);
  for (int i = 0; i < 50000; ++i) {
    const int value = first.Random(5);
    ASSERT_EQ(value, second.Random(5));
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 5);
    ++counts[value];
  }
  // 50000 draws over 5 values expect 10000 each, with a standard deviation of about 89. ±500 is
  // roughly 5.6 deviations.
  for (int count : counts) EXPECT_NEAR(count, 10000, 500);
  // Bounds of 0, negative or 1 all return 0.
  EXPECT_EQ(first.Random(0), 0);
  EXPECT_EQ(first.Random(-3), 0);
  EXPECT_EQ(first.Random(1), 0);
}

}  // namespace
}  // namespace core_test
