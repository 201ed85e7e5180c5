#include "core/ghost.hpp"

#include <cmath>

#include "core/game.hpp"
#include "core/pacman.hpp"
#include "core/steering.hpp"

namespace core {
namespace {

// Kept on purpose: the sideways facing rules weigh the vertical part with this fixed
// number, not with the current speed; the game has always done so, whatever the difficulty.
constexpr long double kSidewaysFactor = 4.1L;

// Tries the four rules in order; one that holds but finds its facing already set passes
// on to the next.
void Face(ImageSprite& ghost, long double cosine, long double sine, long double speed) {
  const bool nearlyLevel = sine * kSidewaysFactor < 1 && sine * kSidewaysFactor > -1;
  const auto turn = [&](bool holds, int facing) {
    if (!holds || ghost.FrameBase == facing) return false;
    ghost.FrameBase = facing;
    return true;
  };
  if (turn(cosine * speed > 1 && nearlyLevel, kCreatureFacingRight)) return;
  if (turn(cosine * speed < -1 && nearlyLevel, kCreatureFacingLeft)) return;
  if (turn(sine * speed > 1, kCreatureFacingDown)) return;
  turn(sine * speed < -1, kCreatureFacingUp);
}

}  // namespace

// Where the ghost and the player coincide there is no bearing: the ghost then leaves that
// part of its step out, so it stays where it is.
void TGhost::Step(int moveCount) {
  ImageSprite::Step(moveCount);
  const long double speed = game_.State().GhostSpeed;
  const ImageSprite& player = *game_.Player();
  if (const auto bearing = Bearing(PositionOf(player), PositionOf(*this))) {
    X += std::cos(Radians(*bearing)) * speed;
  }
  if (const auto bearing = Bearing(PositionOf(player), PositionOf(*this))) {
    Y += std::sin(Radians(*bearing)) * speed;
  }
  if (const auto bearing = Bearing(PositionOf(player), PositionOf(*this))) {
    const long double radians = Radians(*bearing);
    Face(*this, std::cos(radians), std::sin(radians), speed);
  }
}

}  // namespace core
