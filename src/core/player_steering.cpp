#include "core/game.hpp"
#include "core/pacman.hpp"

namespace core {
namespace {

constexpr int kStep = 4;
// The player stops once it is no further than this from the left or top edge, and no
// closer than kFarMargin to the right or bottom edge.
constexpr int kNearEdge = 2;
constexpr int kFarMargin = 5;

}  // namespace

// Each rule reads the position the rule before left, so left and right together step out
// and back and leave the player facing right; a vertical move decides the facing.
void Game::SteerPlayer(bool up, bool down, bool left, bool right) {
  TPacman& player = *player_;
  const auto walk = [&](double& axis, int delta, int facing) {
    player.FrameCount = kPlayerWalkFrames;
    player.FrameBase = facing;
    axis += delta;
  };
  if (left && player.X > kNearEdge) walk(player.X, -kStep, kPlayerFacingLeft);
  if (right && host_.FieldWidth() - player.Width - kFarMargin > player.X) {
    walk(player.X, kStep, kPlayerFacingRight);
  }
  if (down && host_.FieldHeight() - player.Height - kFarMargin > player.Y) {
    walk(player.Y, kStep, kPlayerFacingDown);
  }
  if (up && player.Y > kNearEdge) walk(player.Y, -kStep, kPlayerFacingUp);
}

}  // namespace core
