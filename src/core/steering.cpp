/*
 * Geometry for the creatures' movement: positions and bearings in long double, and StepToward,
 * which moves a sprite one step per axis toward a point and picks its facing frame.
 */
#include "core/steering.hpp"

#include <cmath>
#include <numbers>

namespace core {

Point PositionOf(const ImageSprite& sprite) {
  return {sprite.X, sprite.Y};
}

Point Midpoint(const ImageSprite& a, const ImageSprite& b) {
  return {(static_cast<long double>(a.X) + b.X) / 2, (static_cast<long double>(a.Y) + b.Y) / 2};
}

std::optional<long double> Bearing(Point target, Point source) {
  const long double dx = target.X - source.X;
  const long double dy = target.Y - source.Y;
  if (dy == 0 && dx > 0) return 0.0L;
  if (dy > 0 && dx == 0) return 90.0L;
  if (dy == 0 && dx < 0) return 180.0L;
  if (dy < 0 && dx == 0) return 270.0L;
  if (dx == 0 && dy == 0) return std::nullopt;
  // theta is the angle from the vertical axis: dx = 1, dy = 1 gives theta 45 and bearing 45, while
  // dx = -1, dy = -1 gives 225.
  const long double theta =
      std::atan(std::fabs(dx) / std::fabs(dy)) * 180 / std::numbers::pi_v<long double>;
  if (dy > 0) return dx > 0 ? 90 - theta : 90 + theta;
  return dx < 0 ? 270 - theta : 270 + theta;
}

long double Radians(long double degrees) {
  return degrees * std::numbers::pi_v<long double> / 180;
}

// With X = 10, target X = 11 and speed 3, the first test moves the sprite to 13 facing right, and
// the second moves it back to 10 facing left.
void StepToward(ImageSprite& sprite, Point target, long double speed) {
  if (target.X > sprite.X) {
    sprite.X += speed;
    sprite.FrameBase = kCreatureFacingRight;
  }
  if (target.X < sprite.X) {
    sprite.X -= speed;
    sprite.FrameBase = kCreatureFacingLeft;
  }
  if (target.Y > sprite.Y) {
    sprite.Y += speed;
    sprite.FrameBase = kCreatureFacingDown;
  }
  if (target.Y < sprite.Y) {
    sprite.Y -= speed;
    sprite.FrameBase = kCreatureFacingUp;
  }
}

}  // namespace core
