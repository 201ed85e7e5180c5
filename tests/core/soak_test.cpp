#include <gtest/gtest.h>

#include <cmath>

#include "common/key_codes.hpp"
#include "core/rules.hpp"
#include "support_game.hpp"

namespace core_test {
namespace {

bool Finite(const core::ImageSprite& sprite) {
  return std::isfinite(sprite.X) && std::isfinite(sprite.Y) && std::isfinite(sprite.FramePos);
}

// A million frames of a seeded game with scripted input: the player wanders, Space is
// pressed in bursts, pickups come on the placement timer's pace (one every ~700 frames),
// Escape now and then, and every game that ends is followed by another at the next
// difficulty. Only the rules run: the surface is not initialized.
TEST(Soak, AMillionFramesKeepEveryPositionFiniteAndTheStateInRange) {
  constexpr long kFrames = 1'000'000;
  TestGame t(core::Difficulty::Easy, 99);
  t.host.Initialized = false;
  core::SeededRandom script(4242);
  ASSERT_TRUE(t.game.StartGame());
  int games = 1;
  int infections = 0;
  int freezes = 0;
  int difficulty = 0;
  const auto nextGame = [&] {
    difficulty = (difficulty + 1) % 3;
    t.State().Difficulty = static_cast<core::Difficulty>(difficulty + 1);
    t.gameOvers = 0;
    ASSERT_TRUE(t.game.StartGame());
    ++games;
  };
  for (long frame = 0; frame < kFrames; ++frame) {
    if (frame % 30 == 0) {
      const int keys = script.Random(16);
      t.input = {(keys & 1) != 0, (keys & 2) != 0, (keys & 4) != 0, (keys & 8) != 0};
    }
    if (script.Random(20) == 0) t.game.KeyPressed(common::keys::kVkSpace);
    if (frame % 700 == 0) t.game.PlaceFreeze();
    if (script.Random(50000) == 0 && t.game.KeyPressed(common::keys::kVkEscape)) nextGame();

    const bool wasInfected = t.State().Infected;
    const bool wasFrozen = t.State().FreezeActive;
    t.Frame();
    infections += !wasInfected && t.State().Infected;
    freezes += !wasFrozen && t.State().FreezeActive;

    for (const core::ImageSprite* sprite : {static_cast<const core::ImageSprite*>(&t.Player()),
                                            static_cast<const core::ImageSprite*>(&t.Food()),
                                            static_cast<const core::ImageSprite*>(&t.Pickup()),
                                            static_cast<const core::ImageSprite*>(&t.Ghost()),
                                            static_cast<const core::ImageSprite*>(&t.Gnarl()),
                                            static_cast<const core::ImageSprite*>(&t.Gnarl2())}) {
      ASSERT_TRUE(Finite(*sprite)) << "frame " << frame;
    }
    ASSERT_GE(t.Player().X, 2) << "frame " << frame;
    ASSERT_LE(t.Player().X, 658) << "frame " << frame;
    ASSERT_GE(t.Player().Y, 2) << "frame " << frame;
    ASSERT_LE(t.Player().Y, 418) << "frame " << frame;
    ASSERT_GE(t.host.EnergyBar, 0);
    ASSERT_LE(t.host.EnergyBar, core::kFullEnergy);
    ASSERT_GE(t.State().FreezeFrames, 0);
    ASSERT_LE(t.State().FreezeFrames, core::kFreezeFrames);
    ASSERT_LT(t.State().SpacePresses, core::kRecoveryPresses);
    ASSERT_GE(t.State().Score, 0);
    if (t.gameOvers > 0) nextGame();
  }
  // The script really played: games ended, the player was caught and took pickups.
  EXPECT_GT(games, 10);
  EXPECT_GT(infections, 100);
  EXPECT_GT(freezes, 10);
  RecordProperty("games", games);
  RecordProperty("infections", infections);
  RecordProperty("freezes", freezes);
}

}  // namespace
}  // namespace core_test
